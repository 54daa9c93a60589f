#pragma once
// What the game's bullet step is held against, stepped in the same run so the
// ratio means something on a busy machine:
// - the floor: the shared motion model (turn within a range, accelerate to a
//   limit, move along a direction in degrees, off-field test, life count) on
//   plain arrays, with no scene graph, no virtual call and no allocation;
// - the peer (built when libbulletml and the shared anchors are there): the
//   same number of bullets, each driven by its own libbulletml runner through
//   a turning, accelerating pattern.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace anchors {

class FloorBullets {
public:
    explicit FloorBullets(int n)
        : x(n), y(n), angle(n), angleSpeed(n), angleLeft(n), speed(n), accel(n), speedLimit(n), life(n),
          alive(n, 1) {
        std::mt19937 r(1);
        std::uniform_real_distribution<float> u(0, 1);
        for (int i = 0; i < n; i++) {
            x[i] = 160 + 40 * u(r);
            y[i] = 300 + 40 * u(r);
            angle[i] = 360 * u(r);
            angleSpeed[i] = u(r) - 0.5f;
            angleLeft[i] = 90 * u(r);
            speed[i] = 1 + 2 * u(r);
            accel[i] = 0.01f;
            speedLimit[i] = 4;
            life[i] = 1 << 30;
        }
    }
    void step() {
        const int n = static_cast<int>(x.size());
        for (int i = 0; i < n; i++) {
            if (!alive[i]) continue;
            if (angleLeft[i] > 0) {
                angle[i] += angleSpeed[i];
                angleLeft[i] -= std::fabs(angleSpeed[i]);
            }
            const float s = speed[i] + accel[i];
            speed[i] = s > speedLimit[i] ? speedLimit[i] : s;
            const float rad = angle[i] * 6.2831855f / 360.f;
            x[i] += std::cos(rad) * speed[i];
            y[i] += std::sin(rad) * speed[i];
            if (--life[i] <= 0 || x[i] < -32 || x[i] > 352 || y[i] < -32 || y[i] > 512) {
                x[i] = 160;  // recycled in place so the count holds
                y[i] = 300;
            }
        }
    }
    const float* data() const { return x.data(); }

private:
    std::vector<float> x, y, angle, angleSpeed, angleLeft, speed, accel, speedLimit;
    std::vector<int32_t> life;
    std::vector<uint8_t> alive;
};

}  // namespace anchors

#ifdef VELMORA_BULLETML_PEER
// The parser's base first: the TinyXML parser's header leans on it.
#include <bulletml/bulletmlparser.h>
// (kept apart so include sorting leaves the order alone)
#include <bulletml/bulletmlparser-tinyxml.h>
#include <bulletml/bulletmlrunner.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace anchors {

class PeerBullets {
public:
    // The pattern is written to `path` for the parser to read; error() says
    // why when it could not be, and the peer is then not to be stepped.
    PeerBullets(int n, const std::string& path) : bullets_(static_cast<size_t>(n)) {
        FILE* f = std::fopen(path.c_str(), "w");
        const bool written = f && std::fputs(kPattern, f) >= 0;
        if (!(f && std::fclose(f) == 0 && written)) {
            error_ = "cannot write " + path + ": " + std::strerror(errno);
            return;
        }
        parser_ = std::make_unique<BulletMLParserTinyXML>(path.c_str());
        parser_->build();
        for (int i = 0; i < n; i++) {
            Bullet& b = bullets_[static_cast<size_t>(i)];
            b.dir = (i * 37) % 360;
            b.runner = std::make_unique<Runner>(parser_.get(), &b, &turn_);
        }
    }
    void step() {
        for (auto& b : bullets_) {
            b.runner->run();
            const double a = b.dir * M_PI / 180;  // 0 = up, clockwise
            b.x += std::sin(a) * b.speed;
            b.y -= std::cos(a) * b.speed;
            if (b.x < -32 || b.x > 352 || b.y < -32 || b.y > 512) b.x = 160, b.y = 300;
        }
        ++turn_;
    }
    const void* data() const { return bullets_.data(); }
    const std::string& error() const { return error_; }

private:
    static constexpr const char* kPattern = R"(<?xml version="1.0" ?>
<bulletml type="vertical">
<action label="top">
  <changeSpeed><speed>4</speed><term>120</term></changeSpeed>
  <changeDirection><direction type="relative">90</direction><term>180</term></changeDirection>
  <wait>100000</wait>
</action>
</bulletml>)";
    struct Bullet;
    struct Runner : BulletMLRunner {
        Bullet* b;
        const int* turn;
        Runner(BulletMLParser* p, Bullet* bb, const int* t) : BulletMLRunner(p), b(bb), turn(t) {}
        double getBulletDirection() override { return b->dir; }
        double getAimDirection() override { return 180; }
        double getBulletSpeed() override { return b->speed; }
        double getDefaultSpeed() override { return 1; }
        double getRank() override { return 0.5; }
        void createSimpleBullet(double, double) override {}
        void createBullet(BulletMLState* s, double, double) override { delete s; }
        int getTurn() override { return *turn; }
        void doVanish() override {}
        void doChangeDirection(double d) override { b->dir = d; }
        void doChangeSpeed(double s) override { b->speed = s; }
    };
    struct Bullet {
        double x = 160, y = 300, dir = 0, speed = 1;
        std::unique_ptr<Runner> runner;
    };
    std::unique_ptr<BulletMLParser> parser_;
    std::vector<Bullet> bullets_;
    int turn_ = 0;
    std::string error_;
};

}  // namespace anchors
#endif
