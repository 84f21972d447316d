// Two walls of screens guard the last electro ball: on the left one of three is chosen in each of four rows, and on
// the right four screens step through four colours. The holder opens when both walls are right.
#pragma once

#include "controller/stage.hpp"
#include "platform/drawing/renderer.hpp"

namespace quendral {

class ControlRoomElectroBallMaze : public Component {
public:
    static constexpr int rows = 4;
    static constexpr int columns = 3;

    FIELD(int, first);  ///< The chosen column, from 1; 0 for none.
    FIELD(int, second);
    FIELD(int, third);
    FIELD(int, fourth);
    FIELD(int, targetFirst);
    FIELD(int, targetSecond);
    FIELD(int, targetThird);
    FIELD(int, targetFourth);

    FIELD(std::string, firstColor);
    FIELD(std::string, secondColor);
    FIELD(std::string, thirdColor);
    FIELD(std::string, fourthColor);
    FIELD(std::string, targetFirstColor);
    FIELD(std::string, targetSecondColor);
    FIELD(std::string, targetThirdColor);
    FIELD(std::string, targetFourthColor);

    FIELD(std::vector<Ref<Material>>, screenMaterials);  ///< Red, purple, green, blue.
    FIELD(std::vector<Ref<Renderer>>, screenRenderers);
    FIELD(bool, leftCompleted);
    FIELD(bool, rightCompleted);
    FIELD(Ref<Animator>, holderAnim);
    FIELD(Ref<AudioSource>, leftAS);
    FIELD(Ref<AudioSource>, rightAS);

    /// Rows and screens count from 0.
    void tapRow(int row, int column);
    void tapColour(int screen);
    void showSolved();

    void Completed();

private:
    void choose(int row, int column);
    void paint(int screen, std::ptrdiff_t colour);
    void checkWall(bool& wallCompleted, bool matches, AudioSource& engine);
};

}  // namespace quendral
