#pragma once

#include <QMatrix4x4>
#include <QVideoFrame>
#include <QtMultimedia/qtmultimediaversion.h>

#include <memory>

class QRhiTexture;

// Qt's own base of the memory behind a QVideoFrame, and the one class its
// functions name besides. A frame made with such a buffer owns it and
// deletes it when the frame's last copy goes: the only way Qt tells that
// nobody holds a frame any more. Qt 6.4 declares both among its private
// headers, which Debian does not ship, and exports them from its library;
// they are declared here exactly as that library has them (the virtual
// functions in this order, MapData laid out so), and nothing else of Qt's
// is. Another Qt has other declarations: the build stops there instead of
// guessing.
static_assert(QTMULTIMEDIA_VERSION >= 0x060400 && QTMULTIMEDIA_VERSION < 0x060500,
              "QAbstractVideoBuffer is declared as Qt 6.4 has it");

QT_BEGIN_NAMESPACE

// The textures a buffer of the graphics card maps to; only a buffer in
// memory is made here, which maps to none.
class Q_MULTIMEDIA_EXPORT QVideoFrameTextures
{
public:
    virtual ~QVideoFrameTextures() {}
    virtual QRhiTexture* texture(uint plane) const = 0;
};

class Q_MULTIMEDIA_EXPORT QAbstractVideoBuffer
{
public:
    QAbstractVideoBuffer(QVideoFrame::HandleType type, QRhi* rhi = nullptr);
    virtual ~QAbstractVideoBuffer();

    struct MapData
    {
        int nPlanes = 0;
        int bytesPerLine[4] = {};
        uchar* data[4] = {};
        int size[4] = {};
    };

    virtual QVideoFrame::MapMode mapMode() const = 0;
    virtual MapData map(QVideoFrame::MapMode mode) = 0;
    virtual void unmap() = 0;

    virtual std::unique_ptr<QVideoFrameTextures> mapTextures(QRhi*) { return {}; }
    virtual quint64 textureHandle(int) const { return 0; }
    virtual QMatrix4x4 externalTextureMatrix() const { return {}; }

protected:
    QVideoFrame::HandleType m_type;
    QRhi* m_rhi = nullptr;

private:
    Q_DISABLE_COPY(QAbstractVideoBuffer)
};

QT_END_NAMESPACE
