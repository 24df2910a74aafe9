# Level 36: the lighthouse coast. At night a ship sails for the rocks under a dark
# lighthouse: Zeraz oils its salty door, climbs the dark stairs with a lantern,
# hauls a barrel of oil up for the lamp and polishes its grimy lens, and the ship
# sees the light and turns away. The Crow flies off towards a rainbow at dawn.
use Common
save him

# Where things stand: the tower stands on x -4.3..0.3 from y -3 to its lamp room's
# floor at y 4; the door's hinge is at x -3.7; the first flight climbs from the
# foot (x -0.4) left to the landing (x -3.6, y 0.5), the second back right to the
# hatch (x -0.4, y 4). The glass room spans x -3.86..-0.14, its right pane the door
# onto the gallery, which ends at x 1.0; the lens is centred at -2.4,5.24.
cast
  Hero   hero   skin Zeraz   at -6.5,-3    scale 0.6,0.6      order 20
  Crow   crow   skin Egg     at -4.55,4.72 scale 0.45,0.45    order 21

props
  Background  sprite bg   at 0,0            order 0
  Ship                    at 6.2,-1.3       order 8
  Rock                    at 2.8,-1.9       order 9
  Rainbow                 at 3.6,-0.9       order 1   hidden
  # the tower, its door, and the dark inside
  Inside                  at -2.0,-3        order 10
  Front                   at -2.0,-3        order 13
  DoorSalt                at -3.7,-3        order 14
  Door                    at -3.7,-3        order 14  hidden
  Dark                    at -2.0,-3        order 21  hidden
  # the lamp room
  LampRoom                at -2.0,4         order 10
  Lamp                    at -2.0,4         order 11
  Beam                    at -2.0,5.24      order 12  hidden
  Oil                     at -2.0,4.08      order 12  hidden
  Flame                   at -2.0,4.9       order 15  hidden
  Grime                   at -2.0,5.24      order 14
  Scratches               at -2.0,5.24      order 14  hidden
  Pulley                  at 0.9,5.2        order 12
  Rope                    at 1.8,5.4        scale 1,0.86    order 12
  Barrel                  at 1.8,-2.2       order 22
  Haul     sprite rope    at 1.15,5.15      turn -50  scale 1,0.05   order 22  hidden
  # what he holds
  OilCan   sprite lighthouseoilcan   at -2.7,-1.75     order 22  hidden
  Key                     at -2.65,-2.05    order 22  hidden
  Lantern                 at -0.2,-1.95     order 23  hidden
  Glow                    at -0.2,-1.95     order 22  hidden
  Match    sprite lighthousematches  at -0.2,-1.95     order 23  hidden
  MatchGlow               at -0.2,-1.8      order 22  hidden
  Candle                  at -0.7,-1.95     order 23  hidden
  CandleOut               at -0.7,-1.95     order 23  hidden
  Bucket   sprite waterbucket        at -2.75,5.25     order 22  hidden
  Can      sprite lighthouseoilcan   at -2.75,5.25     order 22  hidden
  Cloth    sprite lighthousecloth    at -2.6,5.3       order 22  hidden
  Sandpaper sprite lighthousesandpaper at -2.6,5.3     order 22  hidden
  Duster   sprite lighthouseduster   at -2.6,5.4       order 22  hidden
  Feather                 at -4.5,5.2       order 23  hidden
  # particle effects: "show" plays one where it stands
  Dust     group          at -3.3,-3                  hidden
    component ParticleEffect effect=Effects/Dust
  SaltPuff group          at -3.3,-1.6                hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":16}] maxParticles=20 shape=Line shapeSize=[0.2,1.4] direction=0 spread=140 speed=[1.2,3] lifetime=[0.4,0.8] size=[0.06,0.12] gravity=[0,-6] sprite=Art/Effects/puff.svg colors=["#FFFFFF","#F4F8FA"] sortingOrder=24
  Dizzy    group          at -2.6,-1.2                hidden
    component ParticleEffect effect=Effects/Stars
  Steam    group          at -2.0,5.0       scale 0.45  hidden
    component ParticleEffect effect=Effects/Steam
  Splash   group          at -2.0,4.5                 hidden
    component ParticleEffect effect=Effects/Splash
  Smoke    group          at -2.2,5.3                 hidden
    component ParticleEffect effect=Effects/SmokePuff
  Wisp     group          at -2.2,-1.1      scale 0.4  hidden
    component ParticleEffect effect=Effects/SmokePuff
  Shine    group          at -2.0,5.24                hidden
    component ParticleEffect effect=Effects/Sparkle
  ShipShine group         at 4.6,-1.9                 hidden
    component ParticleEffect effect=Effects/Sparkle
  Spray    group          at 3.4,-1.6                 hidden
    component ParticleEffect effect=Effects/Splash

places
  offstage   -6.5,-3
  door       -3.1,-3
  inside     -2.4,-3
  foot       -0.45,-3
  landing    -3.45,0.62
  hatch      -0.5,4.0
  lampside   -3.2,4.0
  pour       -0.85,4.0
  gallery    0.3,4.0
  far        7.0,-1.3
  near       4.9,-1.3

# First play: a ship's lamp out at sea, the lighthouse dark, the Crow laughing on its
# rail; Zeraz sees the ship making for the rocks.
story intro
  place Hero at offstage
  + repeat Waves 1 in 4 vol 0.6
  walk Hero to -4.9,-3 in 2
  + steps in 2
  + move Ship to near in 4 ease OutSine
  anim Hero point
  + anim Crow caw after 0.4
  + sound Caw after 0.4
  anim Hero scared for 0.8 track1 face/scared
  + sound Bell

story action
  walk Hero to door in 1
  + steps in 1
  anim Hero think

level intro
  anim Hero idle for 0.5
  + music Adventure vol 0.6
  + place Hero at door
  + place Ship at near

stage door
  intro
    reset
    + repeat Waves 1 in 2 vol 0.5
    anim Hero pull for 1.6
    + sound Creak after 0.4
    anim Hero think

  # A drop of oil on each salty hinge: the door swings open and he goes in.
  pass LighthouseOilCan
    show OilCan in 0.05
    + place OilCan at -3.3,-1.7 turn 30
    move OilCan to -3.3,-2.5 in 0.6
    + repeat Drip 2 in 0.6
    hide OilCan DoorSalt in 0.05
    + show Door
    + show SaltPuff
    scale Door to 0.15,1 in 0.8 ease OutSine
    + sound Door
    walk Hero to inside in 0.8
    + steps in 0.8
    + fade Front to 0 in 0.8
    show Dark in 0.05
    + fade Dark to 0 in 0.01
    fade Dark to 0.8 in 0.5
    + hide Door
    + walk Hero to foot in 1.2
    + steps in 1.2
    cheer Hero

  # A shove with his shoulder: the stuck door does not budge, he bounces off.
  fail PushHand
    move Hero to -2.9,-3 in 0.3 playing run
    anim Hero push for 0.3
    + sound Thud
    + shake 0.1 in 0.3
    jump Hero to -1.6,-3 height 0.4 in 0.4
    show Dizzy in 0.05
    + place Dizzy at -1.6,-1.3
    anim Hero fall track1 face/sad
    + sound SlideDown

  # A kick: salt flies off, the door stays shut and he hops holding his toe.
  fail LighthouseKick
    move Hero to -2.95,-3 in 0.3 playing run
    anim Hero throw for 0.3
    + sound Thud
    + show SaltPuff
    jump Hero to -2.1,-3 height 0.35 hops 3 in 1.2
    + anim Hero scared for 1.2 track1 face/sad
    + sound Squeak
    sad Hero

  # A key: it turns in the lock, but the salt still holds the door fast.
  fail Key
    appear Key in 0.2
    + sound Pop
    rotate Key to -90 in 0.3
    + sound Ding
    anim Hero pull for 1.2
    + shake DoorSalt 0.04,0 in 1.2
    + repeat Creak 2 in 1.2
    + show SaltPuff after 0.6
    hide Key in 0.05
    anim Hero think track1 face/sad
    sad Hero

stage stairs
  intro
    reset
    + place Hero at foot
    anim Hero scared for 1.2 track1 face/scared
    + sound Drip after 0.3
    anim Hero think

  # A lantern lights the way: up both flights to the lamp room.
  pass Lantern
    show Lantern Glow in 0.05
    + place Lantern at -0.7,-1.95
    + place Glow at -0.7,-1.95
    + place Hero at foot scale -0.6,0.6
    + sound Pop
    fade Dark to 0.35 in 0.4
    move Hero to landing in 1.8 playing walk
    + move Lantern Glow by -3.0,3.62 in 1.8
    + steps in 1.8
    move Lantern Glow by 0.5,0 in 0.3
    + place Hero at landing scale 0.6,0.6
    move Hero to hatch in 1.8 playing walk
    + move Lantern Glow by 2.95,3.38 in 1.8
    + steps in 1.8
    hide Lantern Glow in 0.05
    + hide Dark
    + place Hero at hatch scale -0.6,0.6
    walk Hero to lampside in 1.2
    + steps in 1.2
    place Hero at lampside scale 0.6,0.6
    anim Hero cheer

  # A match: it flares, burns down to his fingers in a moment, and it is dark again.
  fail LighthouseMatches
    show Match MatchGlow in 0.05
    + sound Fire
    + fade Dark to 0.55 in 0.3
    anim Hero idle for 1.0 track1 face/happy
    anim Hero surprised track1 face/scared
    + hide Match MatchGlow after 0.2
    + sound Squeak after 0.2
    + fade Dark to 0.8 in 0.3 after 0.2
    sad Hero

  # Feeling his way up in the dark: he misses a step and tumbles back down.
  fail LighthouseDark
    place Hero at foot scale -0.6,0.6
    move Hero to -1.55,-1.8 in 1.4 playing walk speed 0.5
    + steps in 1.4
    move Hero to -1.6,-2.4 in 0.3 ease InQuad
    + rotate Hero to 40 in 0.3
    + sound SlideDown
    move Hero to -2.4,-3 in 0.3 ease OutQuad
    + rotate Hero to 0 in 0.3
    show Dust in 0.05
    + place Dust at -2.0,-3
    + sound Thud
    + shake 0.12 in 0.3
    show Dizzy in 0.05
    + place Dizzy at -1.9,-2.0
    anim Hero fall track1 face/sad

  # A candle: halfway up, the wind through the slit window blows it out, and he
  # stands in the dark on the stairs.
  fail Candle
    show Candle Glow in 0.05
    + place Glow at -0.7,-1.95
    + place Hero at foot scale -0.6,0.6
    + sound Pop
    fade Dark to 0.35 in 0.4
    move Hero to -1.95,-1.19 in 1.0 playing walk
    + move Candle Glow by -1.5,1.81 in 1.0
    + steps in 1.0
    anim Hero idle for 0.5 track1 face/happy
    + repeat Wind 1 in 0.8 vol 0.8
    hide Candle Glow in 0.05
    + show CandleOut Wisp
    + place CandleOut at -2.2,-0.14
    + place Wisp at -2.2,0.1
    + fade Dark to 0.7 in 0.3
    anim Hero surprised track1 face/scared
    anim Hero scared for 1.2 track1 face/scared
    + sound Drip after 0.4

stage oil
  intro
    reset
    anim Hero point
    + sound Wind vol 0.5
    anim Hero think
    + move Ship to 4.6,-1.3 in 1.6 ease InOutSine

  # Oil from the barrel at the foot of the tower: he hauls it up on the pulley,
  # fills the lamp, and the flame lights.
  pass LighthousePulley
    walk Hero to gallery in 1.4
    + steps in 1.4
    show Haul in 0.05
    anim Hero pull for 2.2
    + move Barrel to 1.8,5.3 in 2.2 ease InOutSine
    + scale Rope to 1,0.01 in 2.2 ease InOutSine
    + repeat Creak 3 in 2.2
    hide Haul in 0.05
    + hide Rope
    move Barrel to 0.75,5.5 in 0.5 ease OutSine
    place Hero at gallery scale -0.6,0.6
    move Hero to pour in 1.2 playing walk
    + move Barrel to -1.3,5.5 in 1.2
    + steps in 1.2
    rotate Barrel to 70 in 0.4
    show Oil in 0.05
    + place Oil scale 1,0.05
    scale Oil to 1 in 1.0
    + repeat Drip 3 in 1.0
    hide Barrel in 0.05
    + show Flame
    + place Flame scale 0.1
    + sound Fire
    scale Flame to 1 in 0.5 ease OutBack
    + show Beam
    + place Beam scale 0.3,0.6
    + fade Beam to 0.4 in 0.01
    walk Hero to lampside in 1.4
    + steps in 1.4
    place Hero at lampside scale 0.6,0.6
    cheer Hero

  # Water in an oil lamp: a hiss and a cloud of steam, and no flame.
  fail WaterBucket
    appear Bucket in 0.3
    rotate Bucket to -70 in 0.4
    show Splash in 0.05
    + sound Splash
    show Flame in 0.05
    + place Flame scale 0.2
    + fade Bucket to 0 in 0.4
    wait 0.3
    hide Flame in 0.05
    + show Steam
    + sound Whoosh
    anim Hero surprised track1 face/scared
    sad Hero

  # The little oil can is nearly empty: one drop, a flicker, and out.
  fail LighthouseOilCan
    appear Can in 0.3
    rotate Can to -60 in 0.4
    + sound Drip after 0.3
    show Oil in 0.05
    + place Oil scale 1,0.08
    show Flame in 0.05
    + place Flame scale 0.15
    scale Flame to 0.35 in 0.4 ease OutBack
    scale Flame to 0.05 in 0.4
    + rotate Can to 10 in 0.4
    hide Flame in 0.05
    + show Smoke
    anim Hero think track1 face/sad
    sad Hero

stage lens
  intro
    reset
    + move Ship to 4.3,-1.3 in 1.6 ease InOutSine
    anim Hero point
    + sound Bell vol 0.6
    anim Hero think

  # A soft cloth: the grime comes off, the lens shines and the beam reaches the ship,
  # which turns away from the rocks.
  pass LighthouseCloth
    appear Cloth in 0.2
    anim Hero push for 1.6
    + move Cloth by 0.3,0.3 in 0.4 ease InOutSine
    + move Cloth by -0.3,-0.3 in 0.4 after 0.4 ease InOutSine
    + move Cloth by 0.3,-0.3 in 0.4 after 0.8 ease InOutSine
    + move Cloth by -0.3,0.3 in 0.4 after 1.2 ease InOutSine
    + fade Grime to 0 in 1.6
    + repeat Squeak 4 in 1.6
    hide Cloth in 0.05
    + show Shine
    + sound Sparkle
    scale Beam to 1 in 0.6 ease OutSine
    + fade Beam to 1 in 0.6
    + sound Magic
    anim Hero cheer
    + show ShipShine
    + sound Bell
    scale Ship to -1,1 in 0.6
    move Ship to 7.4,-1.3 in 2.2 ease InSine
    + anim Hero general/win3
    + repeat Waves 1 in 2.2 vol 0.5
    + anim Crow react after 0.4
    + sound Caw after 0.4
    anim Crow fly-off
    + show Feather
    + place Feather at -4.5,5.2
    + show Rainbow
    + place Rainbow scale 0.1
    move Crow to 7.2,3.6 in 2.0 playing fly
    + scale Rainbow to 1 in 2.0 ease OutSine
    + move Feather to -3.9,4.15 in 1.6 ease OutSine
    + rotate Feather to 50 in 1.6
    + sound Chime
    cheer Hero

  # Sandpaper scratches the glass all over: the light is dimmer than before.
  fail LighthouseSandpaper
    appear Sandpaper in 0.2
    anim Hero push for 1.2
    + move Sandpaper by 0.3,0.2 in 0.3
    + move Sandpaper by -0.3,-0.2 in 0.3 after 0.3
    + move Sandpaper by 0.3,-0.2 in 0.3 after 0.6
    + move Sandpaper by -0.3,0.2 in 0.3 after 0.9
    + repeat Saw 1 in 1.2
    + show Scratches after 0.6
    hide Sandpaper in 0.05
    + fade Beam to 0.15 in 0.4
    anim Hero surprised track1 face/scared
    + move Ship to 4.1,-1.3 in 1.2
    sad Hero

  # A feather duster only stirs up a cloud of soot: he sneezes, the lens stays grimy.
  fail LighthouseDuster
    appear Duster in 0.2
    rotate Duster to 20 in 0.2
    + sound Whoosh
    rotate Duster to -20 in 0.2
    show Smoke in 0.05
    + hide Duster
    anim Hero surprised track1 face/sad
    + sound Pop after 0.3
    + move Ship to 4.1,-1.3 in 1.2
    sad Hero
