/*
 * Builds the panel's menus and controls at fixed pixel places and keeps a pointer to each in the
 * window's members. buildMenu fills the menu bar; buildControls makes the client area first,
 * because the other controls are its children and use its coordinates. setFocusOrder reads those
 * members, which are null until buildControls has run, so it must come after it. Nothing here
 * connects a signal or fills a combo box.
 */
#include "window/zaq415xdp926.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

#include "window/fonts.h"
#include "window/lamp_board.h"
#include "window/lamp_places.h"
#include "window/lamp_rows.h"
#include "window/log_pane.h"
#include "window/wrapping_button.h"

namespace {

// No layout manager moves the controls, so every rectangle below must fit in this size by hand.
// The log pane, for instance, ends at x = 296 + 345 = 641 and y = 112 + 313 = 425.
constexpr int kClientWidth = 661;
constexpr int kClientHeight = 435;

// Making the widget a child of area hands its ownership to area, so the raw pointers kept by
// callers are never deleted by hand. Widget must have a constructor that takes only the parent.
template <typename Widget>
Widget* place(QWidget* area, const QString& name, const QRect& geometry) {
    auto* widget = new Widget(area);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// Gives a member of a control group its object name: "Label6" and 5 become "Label6(5)".
QString indexed(const char* group, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

QLabel* makeLabel(QWidget* area, const QString& name, const QString& caption,
                  const QRect& geometry) {
    auto* label = place<QLabel>(area, name, geometry);
    label->setText(caption);
    return label;
}

// Makes the lamp-row legends in the legends' font, each sized to its caption. A label lays its
// caption out three times to find its size hint; a legend whose caption an earlier legend has
// takes that legend's size instead.
class LegendMaker {
public:
    explicit LegendMaker(QWidget* area) : area_(area), font_(legendFont()) {}

    QLabel* make(int index, const QString& caption, QPoint position) {
        // The empty QSize means that only the position counts here; the size is set below, after
        // the font, because the size hint depends on the font.
        auto* label = makeLabel(area_, indexed("Label6", index), caption, QRect(position, QSize()));
        label->setFont(font_);
        // Equal captions give equal sizes since all the legends share one font. Of the five
        // legends made in buildControls, 5, 1 and 4 are measured, while 3 copies the size of 5 and
        // 2 that of 1.
        const auto same = std::find_if(made_.begin(), made_.end(), [&](const QLabel* earlier) {
            return earlier->text() == caption;
        });
        if (same == made_.end())
            label->adjustSize();
        else
            label->resize((*same)->size());
        // Added only after the search; otherwise a new label would find itself and never be
        // measured.
        made_.push_back(label);
        return label;
    }

private:
    QWidget* area_;
    QFont font_;
    // Not owned: the labels belong to area_ and must outlive this object, which compares their
    // texts.
    std::vector<const QLabel*> made_;
};

// Button may be any class derived from QPushButton; callers get the base pointer, as the window's
// members hold it.
template <typename Button = QPushButton>
QPushButton* makeButton(QWidget* area, const QString& name, const QString& caption,
                        const QRect& geometry) {
    auto* button = place<Button>(area, name, geometry);
    button->setText(caption);
    return button;
}

QFrame* makeLine(QWidget* area, const QString& name, QFrame::Shape shape, const QRect& geometry) {
    auto* line = place<QFrame>(area, name, geometry);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLineEdit* makeEntry(QWidget* area, const QString& name, const QRect& geometry) {
    auto* entry = place<QLineEdit>(area, name, geometry);
    // QLineEdit cuts text at 32767 characters by default; this lifts the limit as far as an int
    // allows.
    entry->setMaxLength(std::numeric_limits<int>::max());
    return entry;
}

QSlider* makeSlider(QWidget* area, const QString& name, const QRect& geometry) {
    auto* slider = place<QSlider>(area, name, geometry);
    slider->setOrientation(Qt::Horizontal);
    // Gives 4096 positions, starting at 0; QSlider clamps any value set outside the range.
    slider->setRange(0, 4095);
    return slider;
}

// The y of each row of eight lamps.
struct LampRowPlace {
    instruments::LampRow row;
    int y;
};
// The order of entries is free, because firstLamp places each row. Each y equals that of the row's
// read button, or of the Text4 entry for OutputByte, so moving one means moving the other.
constexpr LampRowPlace kLampRowPlaces[] = {
    {instruments::LampRow::ZaqInput, 112},   {instruments::LampRow::ZaqStatus, 152},
    {instruments::LampRow::XdpInput, 248},   {instruments::LampRow::XdpStatus, 288},
    {instruments::LampRow::OutputByte, 344},
};

// The place of every lamp, by its index.
std::vector<QRect> lampPlaces() {
    std::vector<QRect> places(ZAQ415XDP926::kLampCount);
    // Five rows of eight fill the 40 places. A row left out of the table would leave its lamps
    // with empty rectangles, and firstLamp(row) + 8 must not pass kLampCount, since the copy
    // checks no bounds.
    for (const LampRowPlace& place : kLampRowPlaces)
        std::copy_n(lampRowPlaces(place.y).begin(), 8,
                    places.begin() + static_cast<std::ptrdiff_t>(firstLamp(place.row)));
    return places;
}

}  // namespace

void ZAQ415XDP926::buildMenu() {
    const auto menu = [this](const QString& name, const QString& title) {
        QMenu* made = menuBar()->addMenu(title);
        made->setObjectName(name);
        return made;
    };
    // The menu owns the action, and items appear in the order of these calls.
    const auto item = [](QMenu* in, const QString& name, const QString& text) {
        QAction* made = in->addAction(text);
        made->setObjectName(name);
        return made;
    };
    mnuFile = menu(QStringLiteral("mnuFile"), QStringLiteral("ファイル(&F)"));
    // tr() looks its text up when called, so a translator has to be installed before buildMenu
    // runs to have an effect; the literal captions stay as written.
    mnuSaveLog = item(mnuFile, QStringLiteral("mnuSaveLog"), tr("&Save Log..."));
    mnuFile->addSeparator();
    mnuQuit = item(mnuFile, QStringLiteral("mnuQuit"), QStringLiteral("終了(&X)"));
    mnuTools = menu(QStringLiteral("mnuTools"), tr("&Tools"));
    mnuScan = item(mnuTools, QStringLiteral("mnuScan"), tr("&Search for Instruments"));
    mnuConsole = item(mnuTools, QStringLiteral("mnuConsole"), tr("&Command Console..."));
    mnuInputWatch = item(mnuTools, QStringLiteral("mnuInputWatch"), tr("&Watch Input Port..."));
    mnuHelp = menu(QStringLiteral("mnuHelp"), tr("&Help"));
    mnuAbout = item(mnuHelp, QStringLiteral("mnuAbout"), tr("&About"));
    mnuAboutQt = item(mnuHelp, QStringLiteral("mnuAboutQt"), tr("About &Qt"));
}

void ZAQ415XDP926::buildControls() {
    // One widget serves as both the parent of the controls and the lamp display, so Picture2 and
    // area are the same object.
    auto* area = new LampBoard(lampPlaces(), LedOffColor, this);
    Picture2 = area;
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(area);

    // The analog module: address, then one row per channel.
    Label3 =
        makeLabel(area, QStringLiteral("Label3"), QStringLiteral("ZAQ-415GP の"), {24, 8, 97, 17});
    Label1 = makeLabel(area, QStringLiteral("Label1"), QStringLiteral("GPIBアドレス設定"),
                       {24, 24, 97, 17});
    Combo3 = place<QComboBox>(area, QStringLiteral("Combo3"), {24, 40, 89, 20});
    Line1 = makeLine(area, QStringLiteral("Line1"), QFrame::VLine, {144, 0, 2, 97});
    Label2 =
        makeLabel(area, QStringLiteral("Label2"), QStringLiteral("DA出力範囲"), {192, 5, 73, 17});
    Label7 =
        makeLabel(area, QStringLiteral("Label7"), QStringLiteral("出力電圧(mV)"), {472, 5, 73, 17});
    Label5 = makeLabel(area, QStringLiteral("Label5"), QStringLiteral("CH0"), {152, 31, 33, 17});
    Combo1 = place<QComboBox>(area, QStringLiteral("Combo1"), {184, 26, 89, 20});
    Slider1 = makeSlider(area, QStringLiteral("Slider1"), {280, 21, 177, 25});
    Text1 = makeEntry(area, QStringLiteral("Text1"), {464, 26, 73, 18});
    Label6[0] = makeLabel(area, indexed("Label6", 0), QStringLiteral("CH1"), {152, 74, 33, 17});
    Combo2 = place<QComboBox>(area, QStringLiteral("Combo2"), {184, 69, 89, 20});
    Slider2 = makeSlider(area, QStringLiteral("Slider2"), {280, 65, 177, 25});
    Text2 = makeEntry(area, QStringLiteral("Text2"), {464, 69, 73, 18});
    // Disabled entries take no typing and no focus, but code can still set their text.
    Text1->setEnabled(false);
    Text2->setEnabled(false);
    Command1 = makeButton(area, QStringLiteral("Command1"), QStringLiteral("設定値の出力"),
                          {552, 16, 89, 33});
    Command2 =
        makeButton(area, QStringLiteral("Command2"), QStringLiteral("0(V)出力"), {552, 64, 89, 33});
    Line2 = makeLine(area, QStringLiteral("Line2"), QFrame::HLine, {16, 104, 633, 2});

    // The analog module's lamp rows.
    LegendMaker legends(area);
    Command3[1] = makeButton(area, indexed("Command3", 1), QStringLiteral("入力ポート読み取り"),
                             {168, 112, 113, 33});
    Label6[5] = legends.make(5, QStringLiteral("TD8 → TD1"), {56, 129});
    Command3[0] = makeButton(area, indexed("Command3", 0), QStringLiteral("ステータス読み取り"),
                             {168, 152, 113, 33});
    Label6[1] = legends.make(1, QStringLiteral("/ST8 → /ST1"), {48, 169});
    Line4 = makeLine(area, QStringLiteral("Line4"), QFrame::HLine, {16, 192, 273, 2});
    Line3 = makeLine(area, QStringLiteral("Line3"), QFrame::HLine, {16, 200, 273, 2});

    // The digital module: address, lamp rows, output byte and single line.
    Label8 = makeLabel(area, QStringLiteral("Label8"), QStringLiteral("XDP-926GQ の"),
                       {24, 208, 97, 17});
    Label4 = makeLabel(area, QStringLiteral("Label4"), QStringLiteral("GPIBアドレス設定"),
                       {24, 224, 97, 17});
    Combo4 = place<QComboBox>(area, QStringLiteral("Combo4"), {128, 216, 89, 20});
    // The object name carries the member index and the array slot is two less: Command4(3) sits at
    // [1].
    Command4[1] = makeButton(area, indexed("Command4", 3), QStringLiteral("入力ポート読み取り"),
                             {168, 248, 113, 33});
    Label6[3] = legends.make(3, QStringLiteral("TD8 → TD1"), {56, 265});
    Command4[0] = makeButton(area, indexed("Command4", 2), QStringLiteral("ステータス読み取り"),
                             {168, 288, 113, 33});
    Label6[2] = legends.make(2, QStringLiteral("/ST8 → /ST1"), {48, 305});
    Text4 = makeEntry(area, QStringLiteral("Text4"), {168, 344, 41, 18});
    // The entry takes digits typed one key at a time; an input method would bypass that.
    Text4->setAttribute(Qt::WA_InputMethodEnabled, false);
    Label6[4] = legends.make(4, QStringLiteral("LD8 → LD1"), {56, 361});
    Command5[0] =
        makeButton(area, indexed("Command5", 0), QStringLiteral("一括出力"), {216, 336, 65, 33});
    Command5[1] = makeButton<WrappingButton>(
        area, indexed("Command5", 1), QStringLiteral(" １点単位       出力"), {216, 384, 65, 41});
    Combo6 = place<QComboBox>(area, QStringLiteral("Combo6"), {24, 400, 81, 20});
    Combo5 = place<QComboBox>(area, QStringLiteral("Combo5"), {120, 400, 81, 20});

    Text3 = place<LogPane>(area, QStringLiteral("Text3"), {296, 112, 345, 313});
    // A bar that is always there keeps the text width constant, so lines do not wrap anew when the
    // log outgrows the pane.
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of typing a tab character, which would stop the
    // focus chain at the log pane.
    Text3->setTabChangesFocus(true);
}

void ZAQ415XDP926::setFocusOrder() {
    // Text1 and Text2 are absent because they are disabled.
    QWidget* const order[] = {Combo1,   Combo2,      Slider1,     Slider2,     Combo3,
                              Command2, Command1,    Text3,       Command3[1], Command3[0],
                              Combo4,   Command4[0], Command4[1], Command5[0], Command5[1],
                              Combo5,   Combo6,      Text4};
    // Links 18 controls by 17 pairs, from first to last: each call puts the second widget right
    // after the first, so the pairs must be made in this order for the chain to hold.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}
