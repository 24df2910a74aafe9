# Level 15: the steam train. The Crow rides away on the roof of a steam train;
# the girl follows it on a handcar, hooks on to the last carriage and climbs
# aboard, lies flat under a tunnel and scares the Crow off the engine with the
# whistle. It drops a map of the big city the train pulls into.
use Common
save her

cast
  Hero   hero   skin Girl   at -3.4,-3                     order 20
    component SortingGroup sortingOrder=20
  Crow   crow   skin Egg    at 0.4,-0.6   scale 0.55       order 19     # on the carriage roof
    component SortingGroup sortingOrder=19

# The train is one group standing on the rail (y -3): the carriage about its
# origin (roof at y -0.6, its ladder at x -2.66..-2.46), the engine ahead of it
# (the cab's roof at 2.8 up from x 2.59 to 4.45, the whistle's cord at 4.37,2.36,
# the chimney's top at 6.37,3.4). Pictures stand where their centres are.
props
  Background  sprite bg        at 0,0                   order 0
  Skyline                      at 12,0.66               order 1              # the city far off, its foot at y -2
  Poles       group            at -8,0                                       # telegraph poles going by
    Pole1     sprite pole      at 0,-1.29               order 2
    Pole2     sprite pole      at 4,-1.29               order 2
    Pole3     sprite pole      at 8,-1.29               order 2
    Pole4     sprite pole      at 12,-1.29              order 2
    Pole5     sprite pole      at 16,-1.29              order 2
  Train       group            at -1.0,-3
    Carriage                   at -0.1,1.36             order 12
    Engine                     at 4.85,1.76             order 12
    Smoke     group            at 6.37,3.5
      component ParticleEmitter looping=true prewarm=true duration=2 rate=7 maxParticles=30 shape=Circle shapeSize=[0.1,0.1] direction=120 spread=20 speed=[0.9,1.4] lifetime=[1.2,1.8] size=[0.35,0.6] sizeOverLife=[[0,0.5],[1,1.8]] colors=["#F4F1F7","#DCD7E3"] colorOverLife=[[0,"#FFFFFFC0"],[0.7,"#FFFFFF80"],[1,"#FFFFFF00"]] sprite=Art/Effects/puff.svg sortingOrder=11
  Handcar                      at -1.6,-2.19            order 13  hidden     # deck at y -2.38
  Tunnel                       at 12,0.36               order 22             # the arch's opening 3.3 high, its stones to 4.26
  RollerSkates sprite rollerskates at -3.4,-2.75        order 21  hidden
  Balloon                      at -3.0,-0.4             order 21  hidden
  HookPole                     at -0.98,-0.98  turn -10 order 21  hidden     # its hook on the ladder once turned to -36
  Spring                       at -2.4,-1.95            order 14  hidden
  Rope                         at -1.7,-1.6             order 21  hidden
  Pillow                       at -2.3,-0.4             order 18  hidden
  Umbrella                     at -1.1,0.9              order 21  hidden
  Binoculars                   at -1.3,1.35             order 21  hidden
  Bread                        at 0.9,0.9               order 21  hidden
  Map                          at 3.37,0.6              order 21  hidden
  # particle effects: "show" plays one where it stands
  Dust        group            at -2.0,-3.0                       hidden
    component ParticleEffect effect=Effects/Dust
  Bump        group            at -1.2,1.6                        hidden
    component ParticleEffect effect=Effects/Stars
  Peck        group            at 2.2,0.6   scale 0.6             hidden
    component ParticleEffect effect=Effects/Stars
  Blast       group            at 2.75,-0.4                       hidden
    component ParticleEffect effect=Effects/SmokePuff

places
  offstage   -6.6,-3
  start      -3.4,-3
  deck       -1.6,-2.38
  exit       7.2,-2.38
  rung       -0.15,-0.9
  roof2      0.8,-0.6
  roof3      -1.6,-0.6
  back3      -3.6,-0.6
  roof4      -1.2,-0.6
  cab        0.6,-0.2
  chimney    3.37,0.4
  away       8,5

# First play: the train rolls in with the Crow on the carriage roof; the girl
# runs up beside the track, the Crow caws, and the train pulls away.
story intro
  place Hero at offstage
  + place Train at -12,-3
  + place Crow at -11,-0.6 scale 0.55
  + music Adventure vol 0.6
  wait 0.2
  move Train to -1.0,-3 in 2.6 ease OutSine
  + move Crow to 0.4,-0.6 in 2.6 ease OutSine
  + repeat Rumble 1 in 2.6 vol 0.6
  + walk Hero to start in 2.4 after 0.2
  + steps in 2.4
  anim Crow caw
  + sound Caw
  + anim Hero surprised
  anim Hero point
  + anim Crow flap for 1

# After the tap: she sets off after it.
story action
  anim Hero general/win7
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music Adventure vol 0.6
  + place Hero at start
  + place Train at -1.0,-3
  + place Crow at 0.4,-0.6 scale 0.55
  + skin Crow Egg
  anim Crow caw
  + sound Caw vol 0.7

stage track
  intro
    reset
    move Train Crow by 12,0 in 2.6 ease InSine
    + repeat Rumble 1 in 2.6 vol 0.6
    + anim Hero surprised
    anim Hero think

  # A handcar on the rails: she pumps it after the train.
  pass Handcar
    grow Handcar in 0.4
    + sound Pop
    jump Hero to deck height 0.6 in 0.5
    + sound StepWood after 0.4
    move Hero Handcar by 8.8,0 in 2.6 ease InSine
    + anim Hero push for 2.6
    + repeat Tick 12 in 2.6 vol 0.7

  # Skates roll on a smooth floor, not on gravel: she trips and falls flat.
  fail RollerSkates
    appear RollerSkates in 0.2
    + sound Pop
    move Hero RollerSkates by 1.4,0 in 0.6 ease InSine
    + anim Hero walk for 0.6
    move Hero RollerSkates by 0.3,0 in 0.2
    + anim Hero surprised
    + sound Thud after 0.1
    anim Hero fall
    + move RollerSkates by 0.6,-0.2 in 0.3
    + show Dust after 0.4
    + sound Thud after 0.5
    + shake 0.12 in 0.3 after 0.5
    anim Hero cry

  # A balloon goes where the wind goes: the train's smoke shows it blows back.
  fail Balloon
    appear Balloon in 0.2
    + sound Pop
    move Hero Balloon by 0,1.6 in 1.2 ease OutSine
    + anim Hero surprised
    move Hero Balloon by -5,1.2 in 2.2 ease InSine
    + anim Hero scared for 2.2
    + sound Wind
    wait 0.4

stage carriage
  intro
    reset
    + place Train at 2.6,-3
    + place Crow at 4.2,-0.6 scale 0.55
    + show Handcar
    + place Handcar at -2.4,-2.19
    + place Hero at -2.4,-2.38
    anim Hero push for 1.6
    + scroll Poles by 4 in 0.8 cycles 2
    + repeat Tick 8 in 1.6 vol 0.7
    anim Crow caw
    + sound Caw
    + anim Hero push for 1.2

  # The hook catches the carriage's ladder; she climbs up to the roof.
  pass HookPole
    appear HookPole in 0.2
    + sound Pop
    rotate HookPole to -36 in 0.4 ease OutBack
    + sound Tick after 0.3
    move Hero Handcar HookPole by 1.6,0 in 0.8 ease InOutSine
    hide HookPole in 0.05
    climb Hero to rung in 1.2
    + repeat StepWood 3 in 1.2
    walk Hero to roof2 in 0.8
    + repeat StepWood 3 in 0.8
    + move Handcar by -9,0 in 1.6 ease InSine
    cheer Hero
    + anim Crow react

  # A spring throws her up, but the train does not wait: she lands behind it.
  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Hero to -1.0,-3 height 3 in 1.2
    + sound Boing
    + move Train Crow by 3,0 in 1.2 ease InSine
    move Train Crow by 8,0 in 1.6 ease InSine
    + anim Hero fall
    + show Dust
    + sound Thud
    anim Hero cry

  # A rope has nothing to catch on up there: it slides off the roof.
  fail Rope
    appear Rope in 0.2
    anim Hero throw
    + jump Rope to 0.6,-0.5 height 1.2 in 0.6 after 0.2
    + sound Whoosh after 0.2
    move Rope to -0.6,-2.6 in 0.6 ease InQuad
    + rotate Rope to 60 in 0.6
    + anim Hero surprised
    + sound SlideDown
    move Train Crow by 8,0 in 1.6 ease InSine
    + hide Rope after 0.3
    sad Hero

stage tunnel
  intro
    reset
    + hide Handcar
    + place Train at -1.5,-3
    + place Crow at chimney scale -0.55,0.55
    + place Hero at back3
    walk Hero to roof3 in 1.2
    + repeat StepWood 4 in 1.2
    + scroll Poles by 4 in 0.8 cycles 3
    move Tunnel to 9.0,0.36 in 1.2 ease OutSine
    + anim Hero surprised
    + anim Crow caw
    + sound Caw

  # Flat on the roof she fits under the arch, and the tunnel goes over her.
  pass Pillow
    appear Pillow in 0.2
    + sound Pop
    anim Hero fall
    + scroll Poles by 4 in 0.8 cycles 5
    move Tunnel to -12,0.36 in 4 ease Linear
    + repeat Rumble 1 in 4 vol 0.6
    + anim Hero sleep for 4
    hide Pillow in 0.05
    + anim Hero surprised
    cheer Hero

  # Standing up to look ahead, she meets the arch's stones.
  fail Binoculars
    appear Binoculars in 0.2
    + anim Hero point
    move Tunnel to 3.6,0.36 in 1.2 ease InSine
    + repeat Rumble 1 in 1.2 vol 0.6
    jump Hero to back3 height 0.6 in 0.5
    + hide Binoculars
    + show Bump
    + sound Thud
    + shake 0.2 in 0.3
    anim Hero fall
    anim Hero cry

  # An umbrella open on a moving train is a sail: the wind turns it inside out
  # and pulls her back along the roof.
  fail Umbrella
    appear Umbrella in 0.2
    + sound Pop
    scale Umbrella to 1,-1 in 0.3
    + sound Wind
    move Hero Umbrella by -2,0 in 0.8 ease InSine
    + anim Hero scared for 0.8
    move Umbrella by -6,4 in 1 ease InSine
    + rotate Umbrella to 120 in 1
    + anim Hero fall
    anim Hero cry

stage engine
  intro
    reset
    + hide Handcar
    + place Train at -3.0,-3
    + place Tunnel at 12,0.36
    + place Crow at chimney scale -0.55,0.55
    + place Hero at -3.6,-0.6
    walk Hero to roof4 in 1.2
    + repeat StepWood 4 in 1.2
    + scroll Poles by 4 in 0.8 cycles 2
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/angry

  # The whistle's blast makes the Crow jump: it drops the map it carries.
  pass SteamWhistle
    jump Hero to cab height 0.6 in 0.5
    + sound StepWood after 0.4
    anim Hero pull
    + show Blast after 0.3
    + sound SlideUp after 0.3
    + sound Whoosh after 0.4
    anim Crow react
    + show Map
    + place Map at chimney
    jump Map to 1.1,-0.5 height 0.6 in 0.8
    + anim Crow fly-off
    + sound Caw
    move Crow to away in 1.6 playing fly
    + cheer Hero
    move Skyline to 1.5,0.66 in 2.4 ease OutSine
    + scroll Poles by 4 in 0.8 cycles 3
    + anim Hero point
    + sound Cheer after 1.2
    anim Hero general/win3

  # A hand reaching for it: the Crow pecks it.
  fail Finger
    jump Hero to cab height 0.6 in 0.5
    anim Hero point
    + anim Crow grab after 0.2
    + show Peck after 0.7
    + sound Squeak after 0.7
    jump Hero to roof4 height 0.6 in 0.5
    + anim Hero surprised
    anim Hero cry
    + anim Crow caw
    + sound Caw

  # Bread only pleases it: it eats and laughs, and keeps the egg.
  fail Bread
    jump Hero to cab height 0.6 in 0.5
    appear Bread in 0.2
    jump Bread to 3.2,0.9 height 0.8 in 0.6
    + anim Hero throw
    anim Crow grab
    + hide Bread after 0.4
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/sad
    sad Hero
