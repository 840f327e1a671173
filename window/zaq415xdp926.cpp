#include "window/zaq415xdp926.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "gpib/driver.h"
#include "gpib/module_addresses.h"
#include "instruments/reads.h"
#include "instruments/xdp926.h"
#include "instruments/zaq415.h"
#include "numbers/numbers.h"
#include "window/busy_cursor.h"
#include "window/command_console.h"
#include "window/deferred_extension_icon.h"
#include "window/enter_presses.h"
#include "window/fonts.h"
#include "window/glyph_warmup.h"
#include "window/input_watch.h"
#include "window/lamp_board.h"
#include "window/lamp_rows.h"
#include "window/log_glyphs.h"
#include "window/wheel_guard.h"

namespace {

constexpr double kLargestOutputByte = 255.0;

// The texts of a list's entries, one from each row, in order.
template <typename Rows, typename Projection = std::identity>
QStringList entryTexts(const Rows& rows, Projection text = {}) {
    QStringList entries;
    for (const auto& row : rows) {
        const std::string_view utf8 = std::invoke(text, row);
        entries.append(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
    return entries;
}

}  // namespace

ZAQ415XDP926::ZAQ415XDP926(bus::MGPNI& bus, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      bus_(bus) {
    setObjectName(QStringLiteral("ZAQ415XDP926"));
    setWindowTitle(kWindowTitle);
    // The program's only window, whose font is the application's too: the menu's popup takes it,
    // and Qt's layouts in the application font (an entry's first, empty text) load no other face.
    QApplication::setFont(defaultFont());
    setFont(defaultFont());
    deferExtensionIcon();

    buildMenu();
    buildControls();
    setFocusOrder();
    guardWheel(*this);
    pressOnEnter(*this);
    // The window takes the size of menu bar and client area, and keeps it from now on.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    logBox_ = std::make_unique<PlainTextLogBox>(*Text3);
    // A press's log would draw most of its glyphs for the first time; they are drawn once idle.
    warmGlyphsAfterFirstPaint(*Text3->viewport(), logGlyphs());
    connection_ = std::make_unique<Connection>(bus_, *logBox_);
    connection_->setLogObserver([this](const QString& text) {
        wholeLog_.append(text);
        if (logObserver_) logObserver_(text);
    });

    connectLocalEvents();
    connectActions();
    connectTools();
    connectMenus();
    Load();
    Combo1->setFocus();
}

QColor ZAQ415XDP926::lampColor(int index) const {
    return Picture2->lampColor(index);
}

void ZAQ415XDP926::connectLocalEvents() {
    for (QComboBox* range : {Combo1, Combo2}) {
        connect(range, &QComboBox::currentIndexChanged, this, [this] {
            RefreshMillivolts(0);
            RefreshMillivolts(1);
        });
    }
    connect(Slider1, &QSlider::valueChanged, this, [this] { RefreshMillivolts(0); });
    connect(Slider2, &QSlider::valueChanged, this, [this] { RefreshMillivolts(1); });
    Text4->installEventFilter(this);
    connect(Text4, &QLineEdit::textChanged, this, &ZAQ415XDP926::PreviewOutputByte);
}

void ZAQ415XDP926::Load() {
    const QStringList ranges =
        entryTexts(instruments::kOutputRanges, &instruments::OutputRange::caption);
    for (QComboBox* range : {Combo1, Combo2}) {
        range->clear();
        range->addItems(ranges);
        range->setCurrentIndex(0);
    }
    QStringList addresses;
    for (int n = 0; n <= gpib::kHighestAddress; ++n) addresses << addressEntry(n);
    for (QComboBox* address : {Combo3, Combo4}) {
        address->clear();
        address->addItems(addresses);
    }
    // Entry n is address n.
    Combo3->setCurrentIndex(gpib::kZaqDefaultAddress);
    Combo4->setCurrentIndex(gpib::kXdpDefaultAddress);
    Text3->clear();
    Slider1->setValue(instruments::RangeZeroPosition(static_cast<int16_t>(Combo1->currentIndex())));
    Slider2->setValue(instruments::RangeZeroPosition(static_cast<int16_t>(Combo2->currentIndex())));
    RefreshMillivolts(0);
    RefreshMillivolts(1);
    Text4->setText(QStringLiteral("0"));
    Combo6->clear();
    Combo6->addItems(entryTexts(instruments::kOutputLines));
    Combo6->setCurrentIndex(0);
    Combo5->clear();
    Combo5->addItems(entryTexts(instruments::kLineStates));
    Combo5->setCurrentIndex(0);
}

void ZAQ415XDP926::RefreshMillivolts(int channel) {
    const QComboBox* range = channel == 0 ? Combo1 : Combo2;
    const QSlider* slider = channel == 0 ? Slider1 : Slider2;
    QLineEdit* display = channel == 0 ? Text1 : Text2;
    const double millivolts = instruments::PositionToMillivolts(
        static_cast<int16_t>(range->currentIndex()), static_cast<int16_t>(slider->value()));
    display->setText(QString::fromStdString(millivoltDisplayText(millivolts)));
}

void ZAQ415XDP926::PreviewOutputByte() {
    // Setting the text below runs this again for the new text, which then does the preview.
    const std::optional<double> value = readDecimal(Text4->text().toStdString(), kEntryBlanks);
    if (!value) {
        Text4->setText(QStringLiteral("0"));
        return;
    }
    if (*value > kLargestOutputByte) {
        Text4->setText(QStringLiteral("255"));
        return;
    }
    // A value below the 32-bit range has no integer; like every negative value it lights no lamp.
    showLampRow(firstLamp(instruments::LampRow::OutputByte),
                readInt32(Text4->text().toStdString(), kEntryBlanks).value_or(0));
}

bool ZAQ415XDP926::FilterOutputByteKey(const QKeyEvent& key) {
    // Tab moves the focus and Delete edits; neither types a character, whatever text the platform
    // attaches to them.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete)
        return false;
    const QString text = key.text();
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c != u'\b' && (c < u'0' || c > u'9'); });
}

bool ZAQ415XDP926::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text4 && event->type() == QEvent::KeyPress)
        return FilterOutputByteKey(static_cast<const QKeyEvent&>(*event));
    return QMainWindow::eventFilter(watched, event);
}

void ZAQ415XDP926::showLampRow(int firstLamp, int32_t value) {
    Picture2->showBits(firstLamp, value);
}

void ZAQ415XDP926::showEvent(QShowEvent* event) {
    // Centres the frame. Where the platform reports the decoration only once the window is mapped,
    // frameSize() is still the client's size here and the window lands off centre by half of it.
    if (!event->spontaneous())
        move(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, frameSize(),
                                 screen()->availableGeometry())
                 .topLeft());
    QMainWindow::showEvent(event);
}

void ZAQ415XDP926::closeEvent(QCloseEvent* event) {
    // An action that lets the window repaint while it waits on the bus (the console's SRQ wait)
    // still holds the bus: the window closes once it is over.
    if (!unloaded_ && busTurn_.taken()) {
        event->ignore();
        busTurn_.whenFree(this, [this] { close(); });
        return;
    }
    if (!unloaded_) {
        unloaded_ = true;
        // No read of the watch comes after the bus is offline.
        if (inputWatch_ != nullptr) {
            inputWatch_->stop();
            inputWatch_->close();
        }
        if (console_) console_->close();
        // Taking the bus offline may wait on the driver as long as a press does.
        const BusyCursor busy;
        bus_.GpCloseAll();
    }
    event->accept();
}
