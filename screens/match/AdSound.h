#pragma once
// The music held while an advert plays: the start and the finish callbacks
// to give an interstitial or a video.
#include "client/AdsModule.h"

namespace Match {

AdsModule::Handler PauseMusicForAd();
// Resumes the music, then runs `then` (when given) with the advert's answer.
AdsModule::Handler ResumeMusicAfterAd(AdsModule::Handler then = nullptr);

}  // namespace Match
