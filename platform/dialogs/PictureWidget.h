#pragma once

#include <QFrame>

#include <memory>

class CBitmap;

// A picture control: shows its bitmap centred inside a sunken frame, scaled down to fit
// when it is larger than the frame. Owns the bitmap it shows.
class PictureWidget : public QFrame {
public:
    explicit PictureWidget(QWidget* parent);
    ~PictureWidget() override;

    // Shows `bitmap` (may be null: nothing) and hands back the one shown before.
    std::unique_ptr<CBitmap> SetBitmap(std::unique_ptr<CBitmap> bitmap);
    CBitmap* Bitmap() const { return m_pBitmap.get(); }
    // Where the bitmap is drawn, in the widget's coordinates; empty when there is none.
    QRect ImageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<CBitmap> m_pBitmap;
};
