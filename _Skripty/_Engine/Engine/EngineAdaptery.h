#pragma once
// The run's calls into the adapters of outside services (recording, web portals, statistics).
// None of them is connected; the calls stand where a connected service would hear them.
namespace hra::adaptery {

void PlayStisknuto();
void RunStartuje();
// A counting arcade run ended with this score.
void SkoreArkady(int skore);
void RunSkoncil(int skore);

}  // namespace hra::adaptery
