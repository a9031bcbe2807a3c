#pragma once

#include "platform/Replaceable.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace vellorin {

// The clipboard as the program uses it: a text or a picture.
class Clipboard : public Replaceable<Clipboard> {
public:
    virtual ~Clipboard() = default;

    virtual QString text() = 0;
    virtual void setText(const QString& text) = 0;
    virtual QImage image() = 0;
    // The size of the clipboard's picture as its data gives it, without decoding the
    // picture; none without a picture.
    virtual std::optional<QSize> imageSize() = 0;
    virtual void setImage(const QImage& image) = 0;
    virtual void clear() = 0;

    // The clipboard in use; tests install a double, nullptr restores the real one.
    static Clipboard& current();
};

// The window system's clipboard.
class SystemClipboard final : public Clipboard {
public:
    QString text() override;
    void setText(const QString& text) override;
    QImage image() override;
    std::optional<QSize> imageSize() override;
    void setImage(const QImage& image) override;
    void clear() override;
};

} // namespace vellorin
