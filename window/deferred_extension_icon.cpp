/*
 * Wraps the application's style in a proxy that answers one icon request with an icon that has
 * loaded nothing yet. When that icon is first painted, measured or tested for being null, its
 * engine fetches the real one from the base style and keeps it. Other icon requests go straight on
 * to the base style.
 */
#include "window/deferred_extension_icon.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QWidget>

#include <optional>

namespace {

// An icon that asks the style for a standard icon at its first use.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    // Copies the fetched icon too, if there is one; a clone made before the first use does its own
    // fetch later.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // The drawing and measuring calls all come through here, so whichever is first does the
    // loading. The result is kept even when it is an empty icon, so the style is asked at most
    // once by each engine.
    const QIcon& icon() {
        if (!icon_) icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
        return *icon_;
    }

    // The icon may outlive the style or the widget, so both are guarded pointers. With the style
    // gone, the icon is empty; with the widget gone, the style is asked with a null widget.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

// The deferred icon is given baseStyle() and not this proxy, since a fetch through the proxy would
// only produce another deferred icon.
class DeferredExtensionIconStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The menu bar asks without an option; an option would have to be kept for later.
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr)
            return QIcon(new DeferredStandardIcon(baseStyle(), which, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void deferExtensionIcon() {
    QStyle* style = QApplication::style();
    // Without this check, a second call would wrap the proxy in another one.
    if (dynamic_cast<DeferredExtensionIconStyle*>(style) != nullptr) return;
    // The proxy takes the style over as its base, and the application takes the proxy.
    QApplication::setStyle(new DeferredExtensionIconStyle(style));
}
