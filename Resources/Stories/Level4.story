# Level 4: the forest. Out of the dragon's cave, the Crow snatches the golden egg
# from the girl and Zeraz follows it through the woods: past a fallen log, over
# the bridge a bear sleeps on, along a path gone dark to the fields beyond.
use Common
save him

# Zeraz and the Crow carry sorting groups: the lantern's light puts Zeraz over
# the dark wood (26), and a candle gone out leaves him in it again.
cast
  Hero  hero   skin Zeraz  at -3.4,-3                     order 20
    component SortingGroup sortingOrder=20
  Girl  hero   skin Girl   at -4.4,-3               hidden order 19
  Bear  bear   anim sleep  at 0.1,-3.05  scale 0.9  hidden order 19
  Crow  crow   skin Egg    at 0.9,-1.0   scale 0.7        order 21
    component SortingGroup sortingOrder=21

# Pictures stand where their centres are; the notes give where they touch the
# ground. The log's foot (the foot of its cut) is at 0.9,-3, its top at y -1.
props
  Background  sprite bg    at 0,0                              order 0
  Fields                   at 3.6,-0.8                         order 1   hidden   # the fields beyond the woods
  Cave                     at -5.0,-0.64                       order 11            # foot at -5,-3
  Log                      at 1.3,-1.65                        order 12
  LogLeft     group        at 0.9,-3                           order 12  hidden    # the halves turn about the cut's foot
    LeftHalf  sprite logleft   at 0,1.0                        order 12
  LogRight    group        at 0.9,-3                           order 12  hidden
    RightHalf sprite logright  at 0.4,1.35                     order 12
  Creek                    at 0,-3.7                           order 10  hidden    # the banks' top at y -3
  Bridge                   at 0,-2.9                           order 11  hidden    # the deck's top at y -3
  Branch                   at 4.1,1.2                          order 11  hidden    # out of the right-hand trunk
  Fence                    at 4.43,-2.46                       order 14  hidden    # a post's top at 4.1,-1.96
  BigTree     sprite bigtree  at 1.7,5.42                      order 22  hidden    # foot at 1.7,-3
  Bushes                   at 0.9,-2.46                        order 22            # in front of the log's foot
  Dark                     at 0,0        scale 28,42           order 24  hidden
  Glow                     at -2.05,-1.9                       order 25  hidden
  Eyes                     at -3.3,2.4                         order 25  hidden
  Saw                      at 0.55,-1.15                       order 23  hidden
  Feather                  at -0.15,-1.0  turn -30             order 23  hidden
  GoldEgg   sprite egg     at -4.15,-2.0                       order 23  hidden
  HoneyPot                 at -2.45,-1.95                  order 23  hidden
  Drum                     at -2.35,-2.35                      order 23  hidden
  Ball                     at -2.45,-1.9                       order 23  hidden
  Lantern                  at -2.05,-1.95                      order 27  hidden
  Candle                   at -2.05,-1.95                      order 27  hidden
  CandleOut                at -2.05,-1.95                 order 27  hidden
  # particle effects: "show" plays one where it stands
  SawDust     group        at 0.9,-1.1                                   hidden
    component ParticleEffect effect=Effects/Dust
  LogDust     group        at 0.9,-3     scale 1.6                       hidden
    component ParticleEffect effect=Effects/Dust
  BumpDust    group        at -0.1,-1.9  turn 90                         hidden    # a puff off the log's face
    component ParticleEffect effect=Effects/Dust
  BallStars   group        at -3.0,-0.3                                  hidden
    component ParticleEffect effect=Effects/Stars
  TreeStars   group        at 0.6,-0.4                                   hidden
    component ParticleEffect effect=Effects/Stars overrideSorting=true sortingOrder=26
  Gust        group        at -6.4,0                                     hidden    # a gust blows leaves through
    component ParticleEmitter looping=false duration=1.2 rate=34 maxParticles=60 shape=Box shapeSize=[1,6] direction=0 spread=24 speed=[6,9] lifetime=[1.4,2] size=[0.28,0.42] rotation=[0,360] spin=[-300,300] flip=[0.5,2] gravity=[0,-0.6] sprites=["Art/Effects/leaf_green.svg","Art/Effects/leaf_orange.svg"] sortingOrder=26
  Smoke       group        at -2.0,-1.5  scale 0.4                       hidden
    component ParticleEffect effect=Effects/SmokePuff overrideSorting=true sortingOrder=28
  Shine       group        at -2.05,-1.95                                hidden    # the lantern lit
    component ParticleEffect effect=Effects/Sparkle overrideSorting=true sortingOrder=28

places
  offstage   -6.6,-3
  exit       6.8,-3
  start      -3.4,-3
  atlog      -0.75,-3
  logtop     0.9,-1.0
  bank       -3.0,-3
  branch     3.44,1.33
  darkstart  -2.5,-3
  edge       2.3,-3
  fence      4.1,-1.96
  away       7.2,4.2

# First play: the girl comes out of the cave with the egg, the Crow swoops down,
# takes it from her hands and lands on the fallen log, cawing.
story intro
  place Hero at -4.6,-3
  + fade Hero to 0 in 0.01
  + place Girl at -4.3,-3
  + fade Girl to 0 in 0.01
  + show Girl GoldEgg
  + place GoldEgg at -4.25,-2.0
  + skin Crow default
  + place Crow at 7,4.6 scale -0.7,0.7
  + repeat Birds 2 in 4 vol 0.6
  wait 0.3
  walk Girl to -2.6,-3 in 2
  + fade Girl to 1 in 0.6
  + move GoldEgg to -2.55,-2.0 in 2
  + walk Hero to -4.0,-3 in 1.4 after 0.6
  + fade Hero to 1 in 0.6 after 0.6
  anim Girl idle for 0.3 track1 face/happy
  + anim Hero idle for 0.3
  move Crow to -2.5,-2.3 in 1.1 playing fly ease InOutSine
  + sound Whoosh after 0.4
  + zoom -1 in 1.1
  anim Crow grab
  + skin Crow Egg after 0.45
  + hide GoldEgg after 0.45
  + sound Whoosh after 0.3
  + anim Girl surprised
  + anim Hero surprised
  jump Crow to logtop height 1.6 in 1.3
  + anim Crow fly for 1.3
  + scale Crow to 0.7,0.7 in 0.15
  + anim Girl cry for 1.3
  + anim Hero scared for 1.3
  anim Crow caw
  + sound Caw
  + zoom 0 in 0.8
  + anim Girl cry for 1.2
  + anim Hero idle for 1.2 track1 face/angry
  anim Crow idle for 0.1

# After the tap: Zeraz will get it back; the girl waves him on and goes home.
story action
  anim Hero point
  + anim Girl cry for 1
  anim Hero general/win7
  + anim Girl wave
  walk Girl to -7,-3 in 2.2
  + anim Crow caw after 0.3
  + sound Caw after 0.3
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music Jungle vol 0.6
  + hide Girl
  + place Hero at start
  + fade Hero to 1 in 0.01
  + place Crow at logtop scale 0.7
  + skin Crow Egg
  anim Crow caw
  + sound Caw
  + sound Birds vol 0.5

stage log
  intro
    reset
    walk Hero to atlog in 1.4
    + steps in 1.4
    anim Hero think
    + anim Crow caw after 0.4
    + sound Caw after 0.4

  # The saw cuts the log down the middle; the halves fall apart into the bushes.
  pass Saw
    appear Saw in 0.2
    + sound Pop
    move Saw by 0.3,-0.2 in 0.22
    + anim Hero push for 1.32
    + repeat Saw 1 in 1.32
    + show SawDust
    + anim Crow react after 0.3
    move Saw by -0.3,-0.2 in 0.22
    move Saw by 0.3,-0.2 in 0.22
    move Saw by -0.3,-0.2 in 0.22
    move Saw by 0.3,-0.2 in 0.22
    move Saw by -0.3,-0.2 in 0.22
    hide Log Saw in 0.05
    + show LogLeft LogRight
    + anim Crow fly-off
    + sound Caw
    rotate LogLeft to 35 in 0.7 ease InQuad
    + rotate LogRight to -35 in 0.7 ease InQuad
    + move LogLeft by -0.5,-1.8 in 0.7 ease InQuad
    + move LogRight by 0.5,-1.8 in 0.7 ease InQuad
    + sound Thud after 0.4
    + show LogDust after 0.4
    + shake 0.15 in 0.3 after 0.4
    + move Crow to away in 1.6 playing fly
    + anim Hero surprised
    hide LogLeft LogRight in 0.05
    cheer Hero
    walk Hero to exit in 2.6
    + steps in 2.6

  # A feather does not lift a boy: he flaps, leaps, hits the log and falls back.
  fail Feather
    appear Feather in 0.2
    + sound Pop
    jump Hero to atlog height 0.4 hops 2 in 0.9
    + anim Hero cheer for 0.9
    + jump Feather to -0.15,-1.0 height 0.4 hops 2 in 0.9
    + sound Whoosh
    jump Hero to -0.55,-3 height 0.5 in 0.35
    + move Feather by 0.2,0.1 in 0.35
    shake 0.2 in 0.3
    + sound Thud
    + show BumpDust
    move Hero to -1.7,-3 in 0.5 ease OutQuad
    + anim Hero fall
    + move Feather to -1.3,-2.75 in 2 ease OutSine
    + rotate Feather to 60 in 2 ease InOutSine
    anim Crow caw
    + sound Caw
    + sound SlideDown after 0.1
    anim Crow idle for 0.6

stage bridge
  intro
    reset
    + hide Cave Log Bushes
    + show Creek Bridge Branch Bear
    + place Hero at offstage
    + place Crow at branch scale 0.7
    + repeat Snore 2 in 4 vol 0.6
    walk Hero to bank in 2
    + steps in 2
    anim Hero surprised
    anim Hero idle for 0.6
    + anim Crow caw
    + sound Caw vol 0.7

  # Honey thrown to the far bank: the bear wakes to the smell and follows it away.
  pass HoneyPot
    appear HoneyPot in 0.2
    + sound Pop
    anim Hero throw
    + jump HoneyPot to 4.2,-2.6 height 2.6 in 1.2 after 0.35
    + sound Whoosh after 0.35
    anim Bear react
    + sound Thud
    + sound Growl vol 0.5 after 0.2
    walk Bear to 3.2,-3.05 in 2.0
    + anim Crow fly-off
    + move Crow to away in 1.6 playing fly after 0.6
    + sound Caw after 0.6
    anim Bear idle for 0.6
    walk Bear to 8,-3.05 in 2.4
    + move HoneyPot to 8.9,-2.6 in 2.4
    + walk Hero to 2.8,-3 in 2.6 after 0.4
    + repeat StepWood 8 in 2.6 after 0.4
    cheer Hero

  # A drum wakes the bear angry: it charges, and Zeraz runs for it.
  fail Drum
    appear Drum in 0.2
    jump Drum to -2.35,-2.35 height 0.15 hops 3 in 0.9
    + anim Hero throw for 0.9 speed 2 track1 face/happy
    + repeat Thud 3 in 0.9
    + shake 0.1 in 0.9
    anim Bear react
    + sound Roar
    + scale Bear to -0.9,0.9 in 0.15 after 0.3
    walk Bear to -1.0,-3.05 in 0.8 speed 2
    + anim Hero scared for 0.8
    + hide Drum after 0.5
    move Hero to -7,-3 in 1.1 playing run
    + anim Bear react
    + sound Growl
    wait 0.5

  # A ball bounces off the sleeping bear and back onto Zeraz's head.
  fail Ball
    appear Ball in 0.2
    anim Hero throw
    + jump Ball to -0.4,-2.1 height 1.0 in 0.55 after 0.35
    jump Ball to -3.0,-0.35 height 1.0 in 0.6
    + sound Boing
    jump Ball to -4.0,-2.7 height 0.6 in 0.6
    + sound Thud
    + show BallStars
    + anim Hero sit track1 face/sad
    + sound SlideDown after 0.2
    anim Hero sit for 1.2 track1 face/sad
    + sound Snore vol 0.7

stage dark
  intro
    reset
    + hide Creek Bridge Branch Bear HoneyPot
    + show BigTree Fields Fence
    + fade Dark to 0 in 0.01
    + place Hero at offstage
    + place Crow at fence scale 0.7
    + music Night vol 0.5
    walk Hero to darkstart in 2
    + steps in 2
    + show Dark
    + fade Dark to 0.88 in 1.8 after 0.05
    anim Hero scared for 1.2
    + show Eyes after 0.3
    + scale Eyes to 1,0.1 in 0.1 after 0.9
    + scale Eyes to 1,1 in 0.1 after 1.0
    anim Hero idle for 0.2

  # The lantern lights the way to the edge of the woods, where the Crow waits.
  pass Lantern
    appear Lantern in 0.2
    + show Glow Shine
    + order Hero 26
    + sound Magic
    + fade Dark to 0.6 in 0.8
    + hide Eyes after 0.4
    walk Hero to edge in 3
    + steps in 3
    + move Lantern Glow Shine by 4.8,0 in 3
    fade Dark to 0 in 1.2
    + hide Glow Shine
    + hide Lantern after 0.6
    + music Jungle vol 0.6
    + anim Crow react
    anim Crow fly-off
    + sound Caw
    + anim Hero point
    move Crow to away in 1.8 playing fly
    + sound Whoosh
    anim Hero general/win3
    + sound Cheer

  # The wind blows the candle out; in the dark Zeraz walks into a tree.
  fail Candle
    appear Candle in 0.2
    + order Hero 26
    + show Glow
    + place Glow at -2.05,-1.75 scale 0.55
    + fade Dark to 0.8 in 0.6
    walk Hero to -1.2,-3 in 1.4
    + move Candle Glow by 1.3,0 in 1.4
    + steps in 1.4
    anim Hero scared for 1.2
    + sound Wind
    + show Gust
    hide Candle Glow in 0.05
    + show CandleOut
    + place CandleOut at -0.75,-1.95
    + place Smoke at -0.75,-1.45
    + show Smoke
    + order Hero 20
    + fade Dark to 0.85 in 0.3
    move Hero to 0.3,-3 in 1.6 playing sneak
    + move CandleOut by 1.05,0 in 1.6
    shake 0.25 in 0.4
    + sound Thud
    + show TreeStars
    + hide CandleOut
    move Hero by -0.4,0 in 0.3
    + anim Hero fall
    + sound SlideDown after 0.2
    wait 0.9
    + hide Gust
