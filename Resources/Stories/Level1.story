# Level 1: the girl is shut in a tower. Zeraz crosses the moat, climbs the wall
# and opens the window.
use Common
save her

cast
  Hero  hero  skin Zeraz  at -6.5,-3                order 20
  Girl  hero  skin Girl   at 2.6,3.6    scale 0.8   order 14

props
  Background  sprite bg   at 0,0                    order 0
  Tower                   at 2.6,2.2                order 10
  Plank                   at -1.6,-2.95             order 12  hidden
  Ladder                  at 1.5,0.85               order 12  hidden
  Spring                  at 0.2,-2.6               order 12  hidden
  Bars                    at 2.6,4.35   scale 1.3   order 16
  Pole                    at -2.6,-1.8              order 22  hidden
  Balloon                 at 0.3,0.7                order 22  hidden
  Key                     at 1.5,5.9                order 22  hidden
  Hammer                  at 1.9,4.8                order 22  hidden
  Brick                   at 2.2,8.0                order 22  hidden
  # particle effects: "show" plays one where it stands
  Splash     group        at -1.6,-3.1  scale 1.3             hidden    # he lands in the moat
    component ParticleEffect effect=Effects/Splash
  Dust       group        at 0.7,-3                           hidden    # the spring throws him down
    component ParticleEffect effect=Effects/Dust
  BrickDust  group        at 0.9,-2.9                         hidden    # the brick lands
    component ParticleEffect effect=Effects/Dust

places
  offstage   -6.5,-3
  gate       -4,-3
  moat       -3,-3
  wall       0.2,-3
  ladder     1.5,-3
  window     1.5,3.2

story intro
  place Hero at offstage
  + zoom -2.5 in 0.8
  + anim Girl fail for 0.1
  anim Girl wave
  + sound Whoosh
  anim Girl fail for 1.6
  zoom 0 in 0.6
  + anim Girl idle for 0.1

story action
  walk Hero to gate in 2
  + steps in 2
  anim Hero wave
  anim Girl general/win7
  + sound Ding vol 0.6
  anim Hero idle for 0.3
  + anim Girl idle for 0.1

level intro
  anim Hero idle for 0.5
  + music MainTheme vol 0.7
  + place Hero at gate

stage moat
  intro
    reset
    walk Hero to moat in 1
    anim Hero idle for 0.3

  pass Plank
    show Plank in 0.05
    + place Plank at -1.6,-0.6
    move Plank to -1.6,-2.95 in 0.5 ease OutBounce
    + sound Thud after 0.3
    walk Hero to wall in 2
    + steps in 2
    cheer Hero

  fail Pole
    show Pole in 0.3
    jump Hero Pole to -1.6,-3.7 height 2.5 in 0.9
    + sound Whoosh
    fade Hero to 0.35 in 0.6
    + sound Splash
    + show Splash
    + hide Pole after 0.2
    + anim Hero fail for 0.1
    sad Hero
    + shake 0.15 in 0.4

stage wall
  intro
    reset
    anim Hero wave
    + anim Girl fail for 1.2
    anim Hero idle for 0.2

  pass Ladder
    show Ladder in 0.05
    + place Ladder scale 1,0.1
    + sound Creak
    scale Ladder to 1 in 0.6 ease OutBack
    walk Hero to ladder in 0.5
    climb Hero to window in 2.4
    + steps in 2.4
    anim Hero idle for 0.3

  fail Balloon
    appear Balloon in 0.4
    + sound Whoosh
    move Hero Balloon by 0,13 in 3 ease InSine
    + anim Hero fail for 3
    wait 0.2

  fail Spring
    show Spring in 0.3
    jump Hero to 0.7,-3 height 5 in 1.2
    + sound Whoosh
    shake 0.3 in 0.5
    + sound Thud
    + show Dust
    + rotate Hero to 85 in 0.3 ease OutSine
    sad Hero

stage window
  intro
    reset
    anim Girl wave
    + anim Hero idle for 1.2
    anim Girl idle for 0.2

  pass Key
    appear Key in 0.2
    move Key to 2.6,4.35 in 0.8 ease OutSine
    fade Bars to 0 in 0.8
    + sound Creak
    + hide Key after 0.3
    jump Girl to 0.6,-3 height 2 in 1.2
    + climb Hero to ladder in 1.6
    + anim Girl general/win3 for 1.2
    walk Hero to -0.3,-3 in 1
    anim Girl general/win5
    + anim Hero general/win3
    + sound Cheer
    anim Girl general/win5
    + anim Hero general/win3

  fail Hammer
    appear Hammer in 0.2
    rotate Hammer to 70 in 0.3 ease OutSine
    rotate Hammer to -30 in 0.15 ease InQuad
    + sound Thud after 0.1
    shake 0.35 in 0.5
    + appear Brick
    move Brick to 1.5,5.7 in 0.5 ease InQuad
    + hide Hammer after 0.2
    jump Hero to 0.6,-3 height 1 in 1
    + move Brick to 0.9,-2.75 in 1 ease OutBounce
    + sound Thud after 0.9
    + show BrickDust after 0.35
    + anim Girl fail for 1
    sad Hero
