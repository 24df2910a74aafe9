# Level 2: home is across the river before night. Zeraz takes a boat, gets the
# crocodile out of the way and climbs the cliff to the house.
use Common
save him

cast
  Hero  hero  skin Zeraz  at -7,-3      order 20

# The river runs from the grass bank (x -3.4) to the cliff (x 3.2). The boat's
# deck is 0.1 below its centre, its mast at the centre: a sailor stands 0.75
# before the mast, 0.15 below the boat's centre, so the hull hides his soles.
props
  Background  sprite bg   at 0,0                  order 0
  Croc        at 1.75,-3.3   scale 0.75  flip     order 10  hidden
  Rope        at 3.3,2.0                          order 12  hidden
  Meat        at -1.45,-2.25                      order 22  hidden
  Stick       at -1.05,-2.55                      order 22  hidden
  Spring      at 1.05,-3.25                       order 19  hidden
  Flippers    at -4.0,-2.7                        order 22  hidden
  Boat        at -2,-3.2                          order 21  hidden
  # particle effects: "show" plays one where it stands
  SplashBank  group   at -2.5,-3.2   scale 1.3           hidden   # he jumps in from the bank
    component ParticleEffect effect=Effects/Splash
  SplashBoat  group   at -2.7,-3.2   scale 1.3           hidden   # the tipping boat throws him in
    component ParticleEffect effect=Effects/Splash
  SplashCroc  group   at 2.6,-3.3    scale 1.3           hidden   # the meat lands, the crocodile dives
    component ParticleEffect effect=Effects/Splash
  SplashCliff group   at 2.2,-3.2    scale 1.3           hidden   # he falls back off the cliff
    component ParticleEffect effect=Effects/Splash
  Dust        group   at 3.1,-1.2    turn 90             hidden   # he hits the cliff face (a puff to the left)
    component ParticleEffect effect=Effects/Dust

places
  offstage   -7,-3
  shore      -4,-3
  aboard     -2.75,-3.35       # on the deck where the boat appears

story intro
  place Hero at offstage
  + zoom 1 in 0.8
  + sound Splash vol 0.6 after 0.3
  shake 0.05 in 1
  + sound Creak
  zoom 0 in 0.6

story action
  walk Hero to shore in 2
  + steps in 2
  anim Hero wave
  anim Hero idle for 0.4

level intro
  anim Hero idle for 0.5
  + music Adventure vol 0.7
  + place Hero at shore

stage river
  intro
    reset
    anim Hero idle for 0.8
    + sound Splash vol 0.5

  pass Boat
    grow Boat in 1.15
    + sound Whoosh
    jump Hero to aboard height 1.5 in 0.8
    move Hero Boat by 1,0 in 2 ease InOutSine
    + sound Splash vol 0.6
    cheer Hero

  fail Flippers
    show Flippers in 0.5
    jump Hero to -2.5,-3.6 height 2 in 0.9
    + hide Flippers after 0.3
    fade Hero to 0 in 1.2
    + move Hero by 0,-1.5 in 1.2 ease InQuad
    + sound Splash
    + show SplashBank
    + anim Hero fail for 0.1
    wait 0.3

# The boat is at -1, Zeraz at -1.75. The crocodile surfaces between the bow and
# the cliff, facing the boat.
stage crocodile
  intro
    reset
    + place Croc at 1.75,-4
    + fade Croc to 0 in 0.01
    + show Croc
    move Croc to 1.75,-3.3 in 2 ease OutSine
    + fade Croc to 1 in 1
    + sound Roar vol 0.8 after 0.6
    anim Hero fail for 0.8
    anim Hero idle for 0.1

  pass Meat
    appear Meat in 0.2
    jump Meat to 2.7,-3.7 height 1.5 in 1
    + sound Whoosh
    move Croc to 2.5,-4.1 in 1.5 ease InQuad
    + fade Croc to 0 in 1.5
    + sound Splash
    + show SplashCroc
    + hide Meat after 0.4
    move Hero Boat by 2.8,0 in 2 ease InOutSine
    cheer Hero

  fail Stick
    appear Stick in 0.2
    rotate Stick to -40 in 0.4 ease OutSine
    jump Croc to 0.6,-3.1 height 1 in 0.5
    + sound Roar
    shake 0.3 in 0.5                       # the boat tips and throws him off
    + sound Thud
    + rotate Boat to 25 in 0.4 ease OutSine
    + hide Stick
    + jump Hero to -2.7,-4.1 height 1.5 in 0.8
    + anim Hero fail for 0.1
    fade Hero to 0 in 0.8
    + sound Splash
    + show SplashBoat after 0.2

# The boat is at 1.8, its stern clear of the cliff; Zeraz at 1.05.
stage cliff
  intro
    reset
    anim Hero wave
    anim Hero idle for 0.2

  pass Rope
    appear Rope in 0.05
    move Rope to 3.3,-1.5 in 0.6 ease OutBounce
    + sound Whoosh
    jump Hero to 3.05,-2.3 height 1.2 in 0.6
    climb Hero to 3.05,-0.5 in 1.1
    climb Hero to 3.6,0 in 0.5
    walk Hero to 4.3,0 in 0.8
    anim Hero general/win6
    + sound Cheer
    anim Hero general/win3

  fail Spring
    show Spring in 0.3
    jump Hero to 2.9,-1.6 height 1.6 in 0.8
    + sound Whoosh
    shake 0.3 in 0.4
    + sound Thud
    + show Dust
    + rotate Hero to 80 in 0.3 ease OutSine     # knocked back, head to the river
    fall Hero to 2.6,-4.3 in 0.6
    + show SplashCliff after 0.45
    fade Hero to 0 in 0.6
    + sound Splash
