// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtGui/QSurfaceFormat>
#include <QtOpenGLWidgets/QOpenGLWidget>

namespace {

class ClearingWidget : public QOpenGLWidget
{
protected:
    void paintGL() override
    {
        QOpenGLFunctions *gl = context()->functions();
        gl->glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
};

} // namespace

TEST(OpenGL, CoreProfileWidgetClearsToAColourThatReadsBack)
{
    QSurfaceFormat format;
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);

    ClearingWidget widget;
    widget.setFormat(format);
    widget.resize(64, 48);
    widget.show();

    const QImage image = widget.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    ASSERT_NE(widget.context(), nullptr);
    const QSurfaceFormat actual = widget.context()->format();
    EXPECT_GE(actual.majorVersion() * 10 + actual.minorVersion(), 41);

    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_NEAR(centre.red(), 51, 1);
    EXPECT_NEAR(centre.green(), 102, 1);
    EXPECT_NEAR(centre.blue(), 204, 1);
}
