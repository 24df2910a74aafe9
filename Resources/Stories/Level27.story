# Level 27: the cloud kingdom. The balloon rises out of the sea of clouds and
# snags on a spire; the girl jumps for a fluffy cloud, bounces over a gap on the
# white cloud, sings the sleepy cloud giant off the bridge, sails over a gap on
# the wind spirit's breath and opens the sky palace's gate with the rainbow key,
# and the Crow flies off to a storm tower.
use Common
save her

# Both heroes travel together; Zeraz stands a step behind her.
cast
  Hero   hero   skin Girl   at -2.25,-2.2  scale 0.8         order 20
  Boy    hero   skin Zeraz  at -1.35,-2.2  scale 0.8         order 19
  Crow   crow   skin Egg    at 7.6,6.4     scale 0.5         order 21    # gone on ahead

# Pictures stand where their centres are; the notes give where they touch down.
props
  Background  sprite bg  at 0,0                          order 0
  Tower                  at 3.4,5.4     scale 0.55      order 1   hidden     # the storm tower far off
  Palace                 at 2.4,0.2                      order 11  hidden     # foot at y -3
  Spire                  at -3.7,0.1                     order 12             # tip at -3.7,4.2
  Balloon     group      at 0,0                                               # flies as one
    Envelope             at -1.8,2.35                    order 11             # ropes end on the rim, y -1.05
    Basket               at -1.8,-1.61                   order 22             # foot at y -2.2, rim -1.08
    Bag1      sprite bag at -2.75,-1.45                  order 21
    Bag2      sprite bag at -0.75,-1.45                  order 21
  Fluff                  at 2.8,-3.05                    order 12             # top at y -2.4
  IslandL     sprite island  at -3.6,-3.75               order 12  hidden     # top at y -3 to x -1.3
  IslandR     sprite island  at 3.8,-3.75                order 12  hidden     # top at y -3 from x 1.5
  Bridge                 at 0.1,-3.35                    order 11  hidden     # top at y -3
  Floor                  at 0,-3.8                       order 12  hidden     # top at y -3 right across
  White                  at -2.6,2.4                     order 13  hidden     # stand 0.45 above the centre
  Grey                   at 0.2,3.4                      order 13  hidden
  Pink                   at 2.9,2.4                      order 13  hidden
  Tiny        sprite white  at -0.6,1.5  scale 0.4       order 13  hidden     # stand 0.18 above the centre
  Giant                  at 1.0,-1.7                     order 13  hidden     # lies on y -3 from x -1.35, face at -0.55,-1.8
  GiantAwake  sprite giantawake  at 1.0,-1.7             order 13  hidden
  Zzz                    at -0.6,-0.4                    order 14  hidden
  WindSpirit  sprite windspirit  at -3.9,2.6             order 13  hidden
  Raft                   at -0.3,-3.35                   order 13  hidden     # top at y -3 from x -1.6 to 1.0
  Sail                   at 0.0,-1.6                     order 14  hidden     # its mast's foot on the raft at 0.0,-3
  Blow        sprite gust  at -1.8,1.6    flip            order 24  hidden     # the wind spirit's breath, blowing right
  Kite                   at -1.7,-2.1                    order 24  hidden
  PinStick    sprite pinstick   at -1.75,-1.85           order 24  hidden     # hangs from -1.35
  PinBlades   sprite pinblades  at -1.75,-1.35           order 25  hidden
  Gate                   at 2.4,-0.6                     order 14  hidden     # foot at y -3
  DoorL       sprite doorl   at 1.36,-1.7                order 13  hidden     # hinged at x 1.36
  DoorR       sprite doorr   at 3.44,-1.7                order 13  hidden     # keyhole at 2.69,-1.7
  RainbowKey  sprite rainbowkey  at 2.2,-1.7             order 24  hidden
  CloudKey    sprite cloudkey    at 2.2,-1.7             order 24  hidden
  Key                    at 2.2,-1.7                     order 24  hidden
  Feather                at -1.0,-1.9     turn -20       order 24  hidden
  Gust                   at -1.9,-1.6                    order 24  hidden
  SeaFront    sprite seafront  at 0,-9.24                order 23             # billows' tops at y -4.3
  # particle effects: "show" plays one where it stands
  Hiss        group      at -3.75,4.05                              hidden
    component ParticleEmitter looping=true rate=14 maxParticles=20 shape=Point direction=160 spread=50 speed=[1,2] lifetime=[0.4,0.7] size=[0.14,0.26] sizeOverLife=[[0,0.6],[1,1.5]] sprite=Art/Effects/puff.svg colors=["#FFFFFF","#EEE8FA"] sortingOrder=24
  Puff        group      at 3.4,-2.4                                hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":18}] maxParticles=24 shape=Line shapeSize=[1.2,0] direction=90 spread=120 speed=[1.5,4] lifetime=[0.5,0.9] size=[0.18,0.34] gravity=[0,-6] sprite=Art/Effects/puff.svg colors=["#FFFFFF","#F3EEFB","#E4DCF4"] sortingOrder=24
  Puff2       group      at 2.2,-2.4                                hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":18}] maxParticles=24 shape=Line shapeSize=[1.2,0] direction=90 spread=120 speed=[1.5,4] lifetime=[0.5,0.9] size=[0.18,0.34] gravity=[0,-6] sprite=Art/Effects/puff.svg colors=["#FFFFFF","#F3EEFB","#E4DCF4"] sortingOrder=24
  Burst       group      at -3.75,4.05                              hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":16}] maxParticles=20 shape=Circle shapeRadius=0.2 direction=90 spread=360 speed=[1.5,3] lifetime=[0.4,0.7] size=[0.25,0.45] drag=3 sprite=Art/Effects/puff.svg colors=["#FFFFFF","#F3EEFB","#E4DCF4"] sortingOrder=24
  Rain        group      at -2.1,0.5                                hidden
    component ParticleEmitter looping=true rate=36 maxParticles=60 shape=Line shapeSize=[1.6,0] direction=270 spread=4 speed=[6,7] lifetime=[0.45,0.5] size=[0.16,0.22] alignToVelocity=true sprite=Art/Effects/raindrop.svg sortingOrder=24
  Notes       group      at -2.3,-1.1                               hidden
    component ParticleEmitter looping=true rate=2.5 maxParticles=10 shape=Point direction=60 spread=30 speed=[0.7,1.0] lifetime=[1.6,2] size=[0.35,0.45] sizeOverLife=[[0,0.4],[0.2,1],[1,1]] colorOverLife=[[0,"#FFFFFFFF"],[0.7,"#FFFFFFFF"],[1,"#FFFFFF00"]] sprite=Art/Level27/notefx.svg sortingOrder=24
  Sneeze      group      at -0.8,-1.9                               hidden
    component ParticleEffect effect=Effects/Splash
  Sparkle     group      at 2.69,-1.7                               hidden
    component ParticleEffect effect=Effects/Sparkle
  BumpStars   group      at 1.5,-0.9                                hidden
    component ParticleEffect effect=Effects/Stars

places
  inbasketg  -2.25,-2.2
  inbasketz  -1.35,-2.2
  onfluffg   3.4,-2.4
  onfluffz   2.2,-2.4
  edgeg      -2.1,-3
  edgez      -3.3,-3
  gapcloud   0.1,-3.45
  ongap      0.1,-3.0
  farside    3.6,-3
  farsidez   2.4,-3
  bridgeg    -2.6,-3
  bridgez    -4.5,-3
  gateg      -1.4,-3
  gatez      -2.8,-3
  atgate     1.85,-3
  keyhole    2.4,-1.7

# First play: the balloon rises out of the sea of clouds and snags on the spire
# with a pop; the Crow flies on ahead over the clouds, laughing.
story intro
  place Balloon at 0,-5
  + place Hero at -2.25,-7.2
  + place Boy at -1.35,-7.2
  + place Crow at -7.4,6.4
  move Balloon Hero Boy by 0,5 in 2.6 ease OutSine
  + move Crow to 7.6,6.4 in 2.6 playing fly
  + sound Caw after 1.2
  + repeat Wind 1 in 2.6 vol 0.4
  show Hiss in 0.05
  + sound Pop
  + shake 0.12 in 0.3
  anim Hero surprised
  + anim Boy surprised
  anim Hero scared for 1 track1 face/scared
  + repeat Wind 1 in 1 vol 0.3

story action
  anim Hero point
  + anim Boy think

level intro
  anim Hero idle for 0.5
  + music Snow vol 0.6

stage spire
  intro
    reset
    + show Hiss
    move Balloon Hero Boy by 0,-0.15 in 1.2 ease InOutSine
    + anim Hero scared for 1.2 track1 face/scared
    + anim Boy idle for 1.2 track1 face/surprised
    + repeat Wind 1 in 1.2 vol 0.3

  # Onto the fluffy cloud: it catches her softly, and the empty balloon sinks away.
  pass Jump  picture opt_cloudkingdomjump
    jump Hero to onfluffg height 1.4 in 0.9
    + sound Whoosh
    show Puff in 0.05
    + sound Boing
    + scale Fluff to 1.04,0.92 in 0.15
    scale Fluff to 1 in 0.25 ease OutBack
    + anim Hero surprised
    jump Boy to onfluffz height 1.4 in 0.9
    + sound Whoosh
    + hide Hiss
    + move Balloon by 0,-7 in 3 ease InSine
    show Puff2 in 0.05
    + sound Boing
    cheer Hero
    + anim Boy general/win3

  # Staying put: the balloon leaks and sinks slowly into the sea of clouds.
  fail Stay  picture opt_stopwatch
    anim Hero idle for 0.8 track1 face/thinking
    + anim Boy idle for 0.8 track1 face/thinking
    + repeat Tick 4 in 0.8
    move Balloon Hero Boy by 0,-3.35 in 3 ease InOutSine
    + anim Hero scared for 3 track1 face/scared
    + anim Boy scared for 3 track1 face/scared
    + repeat Wind 2 in 3 vol 0.3
    sad Hero
    + anim Boy idle for 1 track1 face/sad

  # Dropping the sandbags jerks the balloon up the spire: it tears and bursts.
  fail Sandbag
    anim Hero throw
    + move Balloon/Bag1 Balloon/Bag2 by 0,-5 in 0.7 ease InQuad after 0.3
    move Balloon Hero Boy by 0,0.7 in 0.4 ease OutQuad
    + sound Whoosh
    show Burst in 0.05
    + sound Pop
    + hide Hiss
    + shake 0.2 in 0.4
    scale Balloon/Envelope to 0.3 in 0.3 ease InBack
    + move Balloon/Envelope by 0,-2.3 in 0.3 ease InBack
    + anim Hero surprised
    + anim Boy surprised
    move Balloon Hero Boy by 0,-4.05 in 0.7 ease InQuad
    + sound SlideDown
    show Puff in 0.05
    + place Puff at -1.8,-4.3
    + sound Thud
    sad Hero
    + anim Boy idle for 1 track1 face/sad

stage gap
  intro
    reset
    + hide Spire Balloon Fluff
    + show IslandL IslandR White Grey Pink Tiny
    + place Hero at -4.4,-3
    + place Boy at -4.9,-3
    walk Hero to edgeg in 1.2
    + walk Boy to edgez in 1.2
    + steps in 1.2
    anim Hero think
    + anim Boy idle for 1.6 track1 face/thinking

  # The white cloud floats into the gap and bounces her over, then him.
  pass White  picture opt_cloudkingdomwhite
    move White to gapcloud in 1.2 ease InOutSine
    + sound Whoosh
    jump Hero to ongap height 1 in 0.6
    show Puff in 0.05
    + place Puff at 0.1,-3.0
    + sound Boing
    + scale White to 1.1,0.85 in 0.12
    scale White to 1 in 0.2 ease OutBack
    jump Hero to farside height 2 in 0.8
    + sound SlideUp
    jump Boy to ongap height 1 in 0.6
    + anim Hero cheer
    + sound Boing after 0.55
    jump Boy to farsidez height 2 in 0.8
    + scale White to 1.1,0.85 in 0.12
    cheer Hero
    + anim Boy general/win3
    + scale White to 1 in 0.2

  # The grey cloud is a rain cloud: it comes over her and pours.
  fail Grey  picture opt_cloudkingdomgrey
    move Grey to -2.1,0.9 in 1.2 ease InOutSine
    + sound Whoosh
    show Rain in 0.05
    + sound Rumble
    anim Hero scared for 2 track1 face/scared
    + sound Rain in 2
    + anim Boy surprised
    hide Rain in 0.05
    sad Hero
    + anim Boy idle for 1 track1 face/sad

  # The pink cloud is candy floss: it melts under her feet.
  fail Pink  picture opt_cloudkingdompink
    move Pink to gapcloud in 1.2 ease InOutSine
    + sound Whoosh
    jump Hero to ongap height 1 in 0.6
    scale Pink to 0.5,0.3 in 0.4 ease InQuad
    + fade Pink to 0 in 0.4
    + sound Pop
    + anim Hero surprised
    fall Hero to 0.1,-5.9 in 0.5
    + sound SlideDown
    show Puff in 0.05
    + place Puff at 0.1,-4.3
    + sound Thud
    sad Hero
    + anim Boy surprised

  # The little white cloud is too small to hold her: it dips under her feet
  # and she scrambles back to the edge.
  fail Tiny  picture opt_cloudkingdomtiny
    move Tiny to 0.1,-3.18 in 1.2 ease InOutSine
    + sound Whoosh
    jump Hero to ongap height 1 in 0.6
    move Tiny Hero by 0,-0.7 in 0.6 ease InOutSine
    + scale Tiny to 0.5,0.28 in 0.6
    + sound Squeak
    + anim Hero scared for 0.6 track1 face/scared
    + anim Boy surprised
    jump Hero to edgeg height 1.2 in 0.7
    + sound SlideUp
    + move Tiny by 0,0.7 in 0.7 ease OutBack
    + scale Tiny to 0.4 in 0.7 ease OutBack
    sad Hero
    + anim Boy idle for 1 track1 face/sad

stage giant
  intro
    reset
    + hide Spire Balloon Fluff White Grey Pink Tiny
    + show IslandL IslandR Bridge Giant Zzz
    + place Hero at -4.4,-3
    + place Boy at -4.9,-3
    walk Hero to bridgeg in 1.2
    + walk Boy to bridgez in 0.6
    + steps in 1.2
    anim Hero think
    + sound Snore
    + anim Boy idle for 1.6 track1 face/thinking

  # A lullaby: the giant sleeps deeper and floats off to a cloud of his own.
  pass Note
    show Notes in 0.05
    + sound Chime
    anim Hero general/win5
    + anim Boy general/win5
    + sound Snore
    + scale Zzz to 1.4 in 1.2
    hide Notes in 0.05
    move Giant Zzz by 2.6,6.4 in 2.6 ease InOutSine
    + scale Giant to 0.5 in 2.6
    + sound Magic
    walk Hero to farside in 1.6
    + walk Boy to 1.6,-3 in 1.6
    + steps in 1.6
    cheer Hero
    + anim Boy general/win3

  # Tiptoeing past: one snore blows her back where she came from.
  fail Tiptoe
    move Hero to -1.9,-3 in 1.2 playing sneak
    + repeat Step 3 in 1.2 vol 0.4
    scale Giant to 1.03 in 0.6 ease InOutSine
    + sound Snore
    show Gust in 0.05
    + place Gust at -1.9,-1.6
    + scale Giant to 1 in 0.3
    move Hero to -2.8,-3 in 0.6 ease OutQuad
    + move Gust to -5.6,-1.6 in 0.6
    + anim Hero fall
    + sound Wind
    + anim Boy surprised
    hide Gust in 0.05
    anim Boy idle for 1 track1 face/sad

  # A feather under his nose: he sneezes her back, soaked, and wakes up cross.
  fail Feather
    walk Hero to -1.9,-3 in 0.8
    + steps in 0.8
    appear Feather in 0.2
    rotate Feather to 10 in 0.2
    + sound Squeak
    rotate Feather to -30 in 0.2
    rotate Feather to 10 in 0.2
    hide Giant Zzz Feather in 0.05
    + show GiantAwake
    show Sneeze in 0.05
    + show Gust
    + place Gust at -1.9,-1.6
    + sound Splash
    + shake 0.15 in 0.3
    move Hero to -2.8,-3 in 0.5 ease OutQuad
    + move Gust to -5.6,-1.6 in 0.6
    + anim Hero surprised
    hide Gust in 0.05
    + sound Rumble
    sad Hero
    + anim Boy scared for 1 track1 face/scared

stage wind
  intro
    reset
    + hide Spire Balloon Fluff White Grey Pink Tiny Bridge Giant Zzz
    + show IslandL IslandR Raft WindSpirit
    + place IslandR at 5.3,-3.75
    + place Hero at -4.4,-3
    + place Boy at -4.9,-3
    walk Hero to edgeg in 1.2
    + walk Boy to edgez in 1.2
    + steps in 1.2
    scale WindSpirit to 1.15 in 0.4 ease OutSine
    + sound Wind
    scale WindSpirit to 1 in 0.6
    + anim Hero think
    + anim Boy idle for 1.6 track1 face/thinking

  # A sail on the little cloud: the wind spirit blows them over the gap.
  pass Sail  picture opt_cloudkingdomsail
    jump Hero to -0.6,-3 height 0.6 in 0.5
    jump Boy to -1.3,-3 height 0.6 in 0.5
    + sound Boing after 0.4
    grow Sail in 0.4
    + sound Pop
    scale WindSpirit to 1.15 in 0.4 ease OutSine
    + sound Wind
    move Raft Sail Hero Boy by 2.5,0 in 2.2 ease InOutSine
    + scale WindSpirit to 1 in 0.6
    + show Blow
    + place Blow at -1.8,1.6
    + move Blow to 3.6,-0.4 in 1.2
    + anim Hero general/win5
    hide Blow in 0.05
    cheer Hero
    + anim Boy general/win3

  # The kite: the wind whirls it round and round her until she sits down dizzy.
  fail Kite
    appear Kite in 0.2
    move Kite to 0.8,1.2 in 0.8 ease OutSine
    + sound Whoosh
    + scale WindSpirit to 1.15 in 0.4 ease OutSine
    anim Hero general/win6
    + move Kite to -1.0,-0.4 in 0.35
    + sound Wind
    + scale WindSpirit to 1 in 0.6
    move Kite to -3.0,-1.2 in 0.3
    move Kite to -2.1,-0.6 in 0.3
    + rotate Kite to 160 in 0.3
    anim Hero sit track1 face/sad
    + show BumpStars
    + place BumpStars at -2.1,-0.9
    + sound Thud
    + anim Boy surprised

  # A pinwheel spins in the wind, but it cannot carry her over the gap.
  fail Pinwheel  picture opt_cloudkingdompinwheel
    appear PinStick PinBlades in 0.2
    scale WindSpirit to 1.15 in 0.4 ease OutSine
    + sound Wind
    + rotate PinBlades to 170 in 0.4
    rotate PinBlades to 340 in 0.4
    + scale WindSpirit to 1 in 0.4
    + anim Hero idle for 0.4 track1 face/happy
    walk Hero to -0.6,-3 in 0.6
    + move PinStick PinBlades by 1.5,0 in 0.6
    + rotate PinBlades to 510 in 0.6
    move Hero PinStick PinBlades by 1.9,0.6 in 0.4 ease OutQuad
    + sound SlideUp
    move Hero PinStick PinBlades by 0.4,-2.9 in 0.6 ease InQuad
    + anim Hero fail for 0.1
    + sound SlideDown
    show Puff in 0.05
    + place Puff at 1.7,-4.3
    + sound Thud
    sad Hero
    + anim Boy surprised

stage gate
  intro
    reset
    + hide Spire Balloon Fluff White Grey Pink Tiny IslandL IslandR Bridge Giant Zzz Raft Sail WindSpirit Blow Kite PinStick PinBlades
    + show Floor Palace Gate DoorL DoorR
    + place Hero at -4.4,-3
    + place Boy at -4.9,-3
    + place Crow at 2.4,1.7 scale -0.5,0.5
    walk Hero to gateg in 1.4
    + walk Boy to gatez in 1.4
    + steps in 1.4
    anim Crow caw
    + sound Caw
    + anim Hero surprised
    anim Hero think
    + anim Boy idle for 1.6 track1 face/angry

  # The rainbow key fits the rainbow keyhole: the gate swings open, and the
  # startled Crow flies off to a storm tower far away.
  pass RainbowKey  picture opt_cloudkingdomrainbowkey
    walk Hero to atgate in 1
    + steps in 1
    appear RainbowKey in 0.2
    + sound Sparkle
    move RainbowKey to keyhole in 0.3
    show Sparkle in 0.05
    + sound Magic
    hide RainbowKey in 0.05
    scale DoorL DoorR to 0.12,1 in 0.9 ease OutSine
    + sound Door
    + anim Hero surprised
    anim Crow react
    + sound Caw
    show Tower in 0.05
    + fade Tower to 0 in 0.01
    + anim Crow fly-off
    fade Tower to 1 in 0.6
    + sound Rumble
    move Crow to 3.0,5.0 in 1.4 playing fly
    + scale Crow to -0.25,0.25 in 1.4
    + anim Hero point
    + anim Boy point
    hide Crow in 0.05
    cheer Hero
    + anim Boy general/win3

  # A key of cloud puffs away into mist at the lock.
  fail CloudKey  picture opt_cloudkingdomcloudkey
    walk Hero to atgate in 1
    + steps in 1
    appear CloudKey in 0.2
    move CloudKey to keyhole in 0.3
    scale CloudKey to 1.6 in 0.5
    + fade CloudKey to 0 in 0.5
    + show Burst
    + place Burst at 2.4,-1.7
    + sound Pop
    anim Hero surprised
    anim Crow caw
    + sound Caw
    + sad Hero
    + anim Boy idle for 1 track1 face/sad

  # A plain iron key does not fit the rainbow keyhole: it jams and pops out.
  fail Key
    walk Hero to atgate in 1
    + steps in 1
    appear Key in 0.2
    move Key to keyhole in 0.3
    anim Hero push for 1.2
    + repeat Squeak 3 in 1.2
    move Key to 1.6,-2.85 in 0.4 ease InQuad
    + rotate Key to 80 in 0.4
    + move Hero to 1.3,-3 in 0.4
    + anim Hero surprised
    show BumpStars in 0.05
    + sound Boing
    anim Crow caw
    + sound Caw
    + sad Hero
    + anim Boy idle for 1 track1 face/sad
