# Level 12: inside the pyramid, after the Crow. Zeraz ducks into a niche from the
# rolling stone ball, vaults the spike pit, tiptoes past the sleeping mummy in soft
# slippers, and sets the sun in the door: it opens on daylight, and the Crow flees
# with the egg to a town beyond the dunes.
use Common
save him

# Each stage is a stretch of the hall, shown under the screen fade. The floor is
# y -3; the torches burn at x -3.6 and 3.6.
cast
  Hero   hero   skin Zeraz   at -6.5,-3
  Mummy  mummy  anim sleep   at 0.8,-3     order 16  hidden
  Crow   crow   skin Egg     at -6.5,2     scale 0.5,0.5   order 21
    component SortingGroup sortingOrder=21

# The ball rests at the hall's far end; the pit spans x -1.5..1.5; the door stands
# at x 1, its slot (1,-0.98), its lintel's top y 1.16; the view outside fills
# its opening. Pictures stand on their bottom edge (a prop's y is its base plus half
# its height) unless they lie in the floor (pit, sill, shaft).
props
  Background  sprite bg   at 0,0                       order 0
  Niche                   at -0.9,-1.35                order 10
  Pit                     at 0,-3                      order 10  hidden
  Coffin                  at 0.8,-1.25                 order 15  hidden
  Outside                 at 1,-1.3                  order 10  hidden
  Door                    at 1,-1.27                 order 11  hidden
  Frame                   at 1,-0.9                  order 12  hidden
  Sill                    at 1,-4.5                  order 13  hidden
  Shaft                   at 1,-4.2                  order 14  hidden
  Ball                    at 6.8,-1.7                  order 22
  Pole                    at -2.66,-1.48  turn 35      order 21  hidden
  Spring                  at -3,-2.5                   order 19  hidden
  Shoes                   at -3.2,-2.6                 order 22  hidden
  Pillow                  at 0,-2.55                   order 12  hidden
  Stilts                  at -3.2,-2.06                order 19  hidden
  Slippers                at -3.2,-2.6                 order 22  hidden
  Skates                  at -3.2,-2.55                order 22  hidden
  Torch                   at -2.45,-1.5   turn -20     order 22  hidden
  Suntile                 at 0.35,-1.45                order 22  hidden
  Moontile                at 0.35,-1.45                order 22  hidden
  Startile                at 0.35,-1.45                order 22  hidden
  Sandfall                at -0.3,2.2                   order 23  hidden
  Sandheap                at -0.3,-2.05                 order 22  hidden
  Net                     at -0.3,8.6                   order 22  hidden
  # particle effects: "show" plays one where it stands
  FlameL  group           at -3.6,1.25                 hidden    # the wall torches
    component ParticleEffect effect=Effects/FireSparks overrideSorting=true sortingOrder=2
  FlameR  group           at 3.6,1.25                  hidden
    component ParticleEffect effect=Effects/FireSparks overrideSorting=true sortingOrder=2
  Rolling group           at 3.6,-3                    hidden    # the ball sets off
    component ParticleEffect effect=Effects/Dust
  Flat    group           at -3.9,-1.2   scale 0.6     hidden    # squashed by the ball
    component ParticleEffect effect=Effects/Stars
  Bump    group           at -1.2,-3                   hidden
    component ParticleEffect effect=Effects/Dust
  Landing group           at 2.6,-3                    hidden    # over the pit
    component ParticleEffect effect=Effects/Dust
  Burst   group           at 0,-2.5                    hidden    # the pillow bursts on the spikes
    component ParticleEffect effect=Effects/SmokePuff
  Ouch    group           at -0.1,-0.3   scale 0.6     hidden
    component ParticleEffect effect=Effects/Stars
  Flame   group           at -2.6,-1.0                 hidden    # the torch in his hand
    component ParticleEffect effect=Effects/FireSparks
  Glow    group           at 1,-0.98                 hidden    # the sun set in its slot
    component ParticleEffect effect=Effects/Sparkle
  Opening group           at 1,-3                    hidden
    component ParticleEffect effect=Effects/Dust

places
  offstage   -6.5,-3
  start      -3.2,-3
  entry      -4.6,-3         # where each later stretch begins
  lintel     1,1.16
  reach      -0.3,-3          # before the door, the slot within reach

story intro
  place Hero at offstage
  + show FlameL FlameR
  + sound Fire vol 0.5
  move Crow to 6.8,1 in 2.6 playing fly ease InOutSine
  + sound Whoosh after 0.8
  anim Crow idle for 0.2

story action
  walk Hero to start in 2
  + steps in 2
  anim Hero think
  cheer Hero

level intro
  anim Hero idle for 0.5
  + music Night vol 0.6
  + place Hero at start
  + show FlameL FlameR

# ---- the rolling stone ball -------------------------------------------------------------
stage ball
  intro
    reset
    move Ball to 3.6,-1.7 in 1.4 ease OutSine
    + rotate Ball to 110 in 1.4 ease OutSine
    + repeat Rumble 1 in 1.4
    + shake 0.12 in 1.4
    + anim Hero scared for 1.4
    anim Hero surprised

  pass Niche fade
    walk Hero to -0.9,-3 in 0.8
    + steps in 0.8
    move Hero to -0.9,-2.9 in 0.3
    + scale Hero to 0.9 in 0.3
    move Ball to -8,-1.7 in 2 ease InQuad
    + rotate Ball to 650 in 2 ease InQuad
    + show Rolling
    + repeat Rumble 1 in 2
    + shake 0.2 in 2
    + anim Hero scared for 2
    move Hero to -0.9,-3 in 0.3
    + scale Hero to 1 in 0.3
    cheer Hero

  fail Runningshoes  picture opt_runningshoes
    appear Shoes in 0.3
    + sound Pop
    hide Shoes in 0.05
    + place Hero at start scale -1,1
    move Hero to -3.9,-3 in 0.8 playing run track1 face/scared
    + move Ball to -3.9,-1.7 in 1 ease InQuad
    + rotate Ball to 520 in 1 ease InQuad
    + show Rolling
    + repeat Rumble 1 in 1
    wait 0.2
    scale Hero to -1,0.15 in 0.1
    + sound Thud
    + shake 0.25 in 0.3
    move Ball to -9,-1.7 in 0.5
    + rotate Ball to 720 in 0.5
    scale Hero to -1,1 in 0.4 ease OutBack
    + sound Boing
    + show Flat
    sad Hero

  fail Spring
    appear Spring in 0.2
    + move Ball to 0.2,-1.7 in 0.9 ease InQuad
    + rotate Ball to 300 in 0.9 ease InQuad
    + repeat Rumble 1 in 0.9
    wait 0.7
    jump Hero to -2.3,-0.4 height 1.4 in 0.5
    + move Ball to -2.3,-1.7 in 0.5
    + rotate Ball to 430 in 0.5
    + sound Boing
    move Hero to -4,-0.4 in 0.8 playing run
    + move Ball to -4,-1.7 in 0.8
    + rotate Ball to 505 in 0.8
    + hide Spring
    move Hero to -1.2,-3 in 0.5 ease InQuad
    + anim Hero fall
    + move Ball to -9,-1.7 in 0.8
    + rotate Ball to 720 in 0.8
    show Bump in 0.05
    + sound Thud
    + shake 0.15 in 0.3
    anim Hero fall track1 face/sad

# ---- the spike pit --------------------------------------------------------------------------
stage spikes
  intro
    reset
    wait 0.02
    + hide Niche Ball
    + show Pit
    + place Hero at entry
    walk Hero to start in 1
    + steps in 1
    anim Hero think

  pass Pole fade
    appear Pole in 0.3
    + sound Pop
    move Hero to -2.3,-3 in 0.5 playing run
    move Hero to 0.2,0.6 in 0.6 ease OutSine
    + rotate Pole to 0 in 0.6
    + move Pole to -1.6,-1.15 in 0.6
    + anim Hero cheer for 0.6
    + sound Whoosh
    move Hero to 2.6,-3 in 0.6 ease InSine
    + rotate Pole to -35 in 0.6
    + move Pole to -0.54,-1.48 in 0.6
    + anim Hero cheer for 0.6
    show Landing in 0.05
    + sound Thud
    + fade Pole to 0 in 0.4
    cheer Hero

  fail Pillow
    appear Pillow in 0.3
    + sound Pop
    walk Hero to -1.6,-3 in 0.5
    jump Hero to 0,-2.4 height 0.8 in 0.5
    hide Pillow in 0.05
    + show Burst
    + sound Pop
    anim Hero surprised
    + show Ouch
    + sound SlideUp
    jump Hero to start height 1.6 in 0.7
    sad Hero

  fail Stilts
    appear Stilts in 0.2
    + place Hero at -3.2,-2.22
    + sound Pop
    move Hero Stilts by 2.2,0 in 1.4
    + anim Hero walk for 1.4
    + repeat StepWood 4 in 1.4
    shake 0.15 in 0.4
    + sound Crack
    + anim Hero scared for 0.4
    move Hero to -2.6,-3 in 0.5 ease InQuad
    + anim Hero sit
    + move Stilts to -1.6,-2.9 in 0.5 ease InQuad
    + rotate Stilts to 88 in 0.5 ease InQuad
    + sound Thud after 0.4
    anim Hero sit track1 face/sad

# ---- the sleeping mummy -----------------------------------------------------------------------
stage mummy
  intro
    reset
    wait 0.02
    + hide Pit
    + show Coffin Mummy
    + place Hero at entry
    walk Hero to start in 1
    + steps in 1
    anim Hero scared for 1.2
    + repeat Snore 1 in 2.4 vol 0.7

  pass Slippers fade
    appear Slippers in 0.3
    + sound Pop
    hide Slippers in 0.05
    move Hero to 3.6,-3 in 3.4 playing sneak
    + repeat Snore 2 in 3.4 vol 0.7
    anim Hero cheer track1 face/happy

  fail Rollerskates  picture opt_rollerskates
    appear Skates in 0.3
    + sound Pop
    move Hero Skates by 2.8,0 in 0.6 ease InQuad
    + repeat Tick 6 in 0.6
    + sound Squeak after 0.4
    anim Mummy wake
    + sound Growl
    + anim Hero surprised
    move Mummy to -0.3,-3 in 1 playing walk
    + sound Growl
    + anim Hero scared for 1
    place Hero at -0.4,-3 scale -1,1 in 0.05
    + hide Skates
    move Hero to -3.8,-3 in 0.8 playing run track1 face/scared
    + move Mummy to -1.6,-3 in 1.4 playing walk
    anim Mummy idle for 0.6

  fail Torch
    appear Torch in 0.2
    + show Flame
    + sound Fire vol 0.7
    move Hero Torch Flame by 1.6,0 in 1
    + anim Hero walk for 1
    anim Mummy wake
    + sound Growl
    + anim Hero surprised
    hide Torch Flame in 0.05
    + place Hero at -1.6,-3 scale -1,1
    move Hero to -3.9,-3 in 0.7 playing run track1 face/scared
    + move Mummy to -0.6,-3 in 1.2 playing walk
    + sound Growl after 0.4
    anim Mummy idle for 0.6

# ---- the door of the sun ------------------------------------------------------------------------
stage door
  intro
    reset
    wait 0.02
    + hide Coffin Mummy
    + show Outside Door Frame Sill
    + place Crow at lintel scale -0.5,0.5
    + place Hero at entry
    walk Hero to start in 1
    + steps in 1
    anim Crow caw
    + anim Hero think

  pass Suntile  picture opt_suntile
    walk Hero to reach in 1.2
    + steps in 1.2
    appear Suntile in 0.2
    anim Hero point
    + move Suntile to 1,-0.98 in 0.6 ease InOutSine
    + scale Suntile to 0.85 in 0.6
    show Glow in 0.3
    + sound Magic
    + order Suntile 12
    move Door by 0,-3.5 in 1.8 ease InSine
    + move Suntile by 0,-3.5 in 1.8 ease InSine
    + show Opening
    + repeat Rumble 1 in 1.8
    + shake 0.12 in 1.8
    + hide Glow after 0.4
    show Shaft in 0.05
    + fade Shaft to 0 in 0.01
    + sound Chime
    fade Shaft to 1 in 0.6
    + anim Crow react
    anim Crow fly-off
    + sound Whoosh
    + order Crow 11
    move Crow to 1,-1.6 in 1.6 playing fly ease InOutSine
    + scale Crow to -0.08,0.08 in 1.6
    + walk Hero to -0.1,-3 in 0.8
    hide Crow in 0.05
    anim Hero point
    anim Hero general/win3
    + sound Cheer

  fail Moontile  picture opt_moontile
    walk Hero to reach in 1.2
    + steps in 1.2
    appear Moontile in 0.2
    anim Hero point
    + move Moontile to 1,-0.98 in 0.6 ease InOutSine
    + scale Moontile to 0.85 in 0.6
    shake 0.15 in 0.4
    + sound Crack
    show Sandfall in 0.05
    + fade Sandfall to 0 in 0.01
    + place Sandheap at -0.3,-2.98 scale 1,0.02
    + show Sandheap
    fade Sandfall to 1 in 0.3
    + anim Hero surprised
    + repeat Wind 1 in 2
    move Sandheap to -0.3,-2.05 in 1.4 ease OutSine
    + scale Sandheap to 1 in 1.4 ease OutSine
    + anim Hero scared for 1.4
    fade Sandfall to 0 in 0.4
    anim Hero idle for 1.2 track1 face/sad

  fail Startile  picture opt_startile
    walk Hero to reach in 1.2
    + steps in 1.2
    appear Startile in 0.2
    anim Hero point
    + move Startile to 1,-0.98 in 0.6 ease InOutSine
    + scale Startile to 0.85 in 0.6
    shake 0.1 in 0.3
    + sound Crack
    appear Net in 0.05
    move Net to -0.3,-1.4 in 0.6 ease OutBounce
    + sound Whoosh
    + anim Hero surprised
    anim Hero scared for 1.2
    + sound Thud
    sad Hero
