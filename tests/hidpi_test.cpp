// The map window on a denser screen: CTest runs this at QT_SCALE_FACTOR 1.25, 1.5 and 2
// (mapform_test checks the layout there). The map is drawn pixel for pixel from a picture
// made for the density, none of it cut off, and the clicks that reach the hotspots through
// the window still land by the logical points of their rectangles.
#include "catalogue.h"
#include "hotspots.h"
#include "mapform.h"
#include "windowtesting.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mapPictureHasTheScreensPixelRatio();
    void wholeMapShowsInsideItsBorder();
    void hotspotOwnsTheLogicalPointsOfItsRectangle_data();
    void hotspotOwnsTheLogicalPointsOfItsRectangle();

private:
    qreal scale() const { return form.devicePixelRatioF(); }
    QLabel *picture() const { return form.findChild<QLabel *>(u"Picture1"_s); }
    QPlainTextEdit *info() const { return infoBox(form); }
    // The map image's origin in the window.
    QPoint imageOrigin() const { return picture()->mapTo(&form, picture()->contentsRect().topLeft()); }
    QImage imageShownOnScreen();

    MapForm form;
};

void HighDensityTest::initTestCase()
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The density under test comes from CTest; make sure the window really runs at it.
    QCOMPARE(scale(), qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
}

void HighDensityTest::mapPictureHasTheScreensPixelRatio()
{
    const QPixmap map = picture()->pixmap();
    QCOMPARE(map.devicePixelRatio(), scale());
    // As many device pixels as the screen gives the picture's logical size, rounded.
    QCOMPARE(map.size(), (QSizeF(regions::ImageWidth, regions::ImageHeight) * scale()).toSize());
}

// The map's area of the window as the screen shows it, in device pixels.
QImage HighDensityTest::imageShownOnScreen()
{
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF logical(imageOrigin(), QSizeF(regions::ImageWidth, regions::ImageHeight));
    const QRectF device(logical.topLeft() * scale(), logical.size() * scale());
    return window.copy(device.toRect());
}

void HighDensityTest::wholeMapShowsInsideItsBorder()
{
    // The picture's corners are plain green margin; each must show, right up to the last
    // logical pixel, and the border around must not be green.
    const QImage shown = imageShownOnScreen();
    const auto isMargin = [](QRgb c) {
        return qAbs(qRed(c) - 0) <= 12 && qAbs(qGreen(c) - 254) <= 12 && qAbs(qBlue(c) - 129) <= 12;
    };
    const QPoint lastPixel(shown.width() - 1, shown.height() - 1);
    for (const QPoint corner : {QPoint(0, 0), QPoint(lastPixel.x(), 0), QPoint(0, lastPixel.y()), lastPixel})
        QVERIFY2(isMargin(shown.pixel(corner)), qPrintable(u"device pixel %1,%2"_s.arg(corner.x()).arg(corner.y())));

    const QImage window = form.grab().toImage();
    const QPointF belowRight = (imageOrigin() + QPointF(regions::ImageWidth + 0.5, regions::ImageHeight + 0.5)) * scale();
    QVERIFY(!isMargin(window.pixel(belowRight.toPoint())));
}

void HighDensityTest::hotspotOwnsTheLogicalPointsOfItsRectangle_data()
{
    addHotspotRows();
}

// Clicks through the window at the rectangle's corners and centre, and just outside each
// edge: the text that results is the sentence of whichever hotspot the table says owns the
// point, or the text stays as it was where none does.
void HighDensityTest::hotspotOwnsTheLogicalPointsOfItsRectangle()
{
    QFETCH(int, hotspot);
    const regions::PixelRect r = regions::Hotspots[static_cast<std::size_t>(hotspot)].rect;
    const int right = r.left + r.width - 1;
    const int bottom = r.top + r.height - 1;
    const QList<QPoint> points{
        {r.left, r.top}, {right, r.top}, {r.left, bottom}, {right, bottom},
        {r.left + r.width / 2, r.top + r.height / 2},
        {r.left - 1, r.top}, {right + 1, bottom}, {r.left, r.top - 1}, {right, bottom + 1},
    };
    const QString untouched = u"-"_s;
    int owned = 0;
    for (const QPoint p : points) {
        info()->setPlainText(untouched);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, imageOrigin() + p);
        const std::optional<int> owner = regions::HotspotAt(p.x(), p.y());
        QString expected = untouched;
        if (owner) {
            const int region = regions::Hotspots[static_cast<std::size_t>(*owner)].region;
            expected = sentenceOf(region);
        }
        QVERIFY2(info()->toPlainText() == expected,
                 qPrintable(u"image point %1,%2"_s.arg(p.x()).arg(p.y())));
        owned += owner == hotspot;
    }
    QVERIFY(owned > 0);
}

QTEST_MAIN(HighDensityTest)
#include "hidpi_test.moc"
