# Level 2: home is across the river before night. Zeraz takes the boat, gets past
# the crocodile and climbs the cliff.
use Common
save him

cast
  Hero  hero  skin Zeraz  at -6.5,-3     order 20

props
  Background  sprite bg   at 0,0         order 0
  Croc                    at 6.5,-3.3    order 10  hidden
  Rope                    at 3.3,2.0     order 12  hidden
  Meat                    at 0.3,-1.6    order 22  hidden
  Stick                   at 0.7,-1.9    order 22  hidden
  Spring                  at 2.4,-2.6    order 19  hidden
  Flippers                at -4.0,-2.7   order 22  hidden
  Boat                    at -7.5,-3.2   order 21

places
  offstage   -6.5,-3
  shore      -4,-3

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
    place Hero at shore
    + place Boat
    + fade Hero to 1 in 0.01
    + hide Flippers Croc
    anim Hero idle for 0.8
    + sound Splash vol 0.5

  pass Boat
    move Boat to -2.6,-3.2 in 1.2 ease OutSine
    + sound Whoosh
    jump Hero to -2.6,-2.7 height 1.5 in 0.8
    move Hero Boat by 2.6,0 in 2 ease InOutSine
    + sound Splash vol 0.6
    anim Hero general/win7

  fail Flippers
    show Flippers in 0.5
    jump Hero to -2.5,-3.6 height 2 in 0.9
    + hide Flippers after 0.3
    fade Hero to 0 in 1.2
    + move Hero by 0,-1.5 in 1.2 ease InQuad
    + sound Splash
    + anim Hero fail for 0.1
    wait 0.3

stage crocodile
  intro
    place Hero at 0,-2.7
    + place Boat at 0,-3.2
    + fade Hero to 1 in 0.01
    + hide Meat Stick
    + show Croc
    + place Croc
    move Croc to 1.8,-3.3 in 2 ease OutSine
    + sound Roar vol 0.8 after 0.6
    anim Hero fail for 0.8
    anim Hero idle for 0.1

  pass Meat
    show Meat in 0.2
    + place Meat
    jump Meat to 3.4,-3.3 height 1.5 in 1
    + sound Whoosh
    move Croc to 7,-3.3 in 1.5 ease InQuad
    + sound Splash
    + hide Meat after 0.4
    move Hero Boat by 2.4,0 in 2 ease InOutSine
    anim Hero general/win7

  fail Stick
    show Stick in 0.2
    + place Stick
    rotate Stick to -40 in 0.4 ease OutSine
    jump Croc to 0.9,-3.1 height 1 in 0.5
    + sound Roar
    shake 0.3 in 0.5
    + sound Thud
    + rotate Boat to 25 in 0.4 ease OutSine
    + hide Stick
    jump Hero to 0.8,-3.9 height 1.5 in 0.8
    + anim Hero fail for 0.1
    fade Hero to 0 in 0.8
    + sound Splash

stage cliff
  intro
    place Hero at 2.4,-2.7
    + place Boat at 2.4,-3.2
    + fade Hero to 1 in 0.01
    + hide Rope Spring Croc
    + place Boat at 2.4,-3.2
    anim Hero wave
    anim Hero idle for 0.2

  pass Rope
    show Rope in 0.05
    + place Rope
    move Rope to 3.3,-1.5 in 0.6 ease OutBounce
    + sound Whoosh
    climb Hero to 3.3,-1.2 in 1.2
    climb Hero to 3.6,0 in 0.5
    walk Hero to 4.2,0 in 0.8
    anim Hero general/win6
    + sound Cheer
    anim Hero general/win3

  fail Spring
    show Spring in 0.3
    jump Hero to 2.9,-2.2 height 3 in 0.8
    + sound Whoosh
    shake 0.3 in 0.4
    + sound Thud
    + rotate Hero to -80 in 0.3 ease OutSine
    move Hero to 2.8,-3.9 in 0.6 ease InQuad
    + anim Hero fail for 0.1
    fade Hero to 0 in 0.6
    + sound Splash
