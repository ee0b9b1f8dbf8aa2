#pragma once

#include "library/Singleton.h"

/// The app's small services: contact mail, store and social pages, sharing, and image fades.
class Utilitie : public Singleton<Utilitie> {
public:
    static void OpenMailer();
    static void store_open();
    /// "line", "twitter", "tiktok" or "instagram".
    static void sns_open(const std::string& sns);
    static void privacy_open();

    /// These share the app's name and store page, with its icon.
    void Android_sns_Send() { StartRoutine(android_send()); }
    void iOS_sns_Send() const;

    /// These leave an object without an image alone.
    static void FadeIn(SceneObject& obj);
    static void FadeOut(SceneObject& obj, bool isdestroy);

    static bool IsIPad();
    /// The app has no store review prompt and no analytics of its own.
    static void RequestStoreReview() {}
    static void FireLog(const std::string& /*str*/) {}

protected:
    void OnCreate() override { KeepIfInstance(); }

private:
    static Routine android_send();
};
