/*
 * Turns the lifecycle calls a component receives into "tag.event" lines, so that a test can
 * compare the order of calls, also across several components that share one journal.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

// A component that writes every lifecycle call into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(tag) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& what) { journal_->push_back(tag_ + "." + what); }

private:
    // Not owned: the journal must outlive the component, whose OnDestroy still writes to it.
    std::vector<std::string>* journal_;
    std::string tag_;
};
