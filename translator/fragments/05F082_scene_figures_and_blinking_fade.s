; scene figure of variant $0145 (display key $0100, then the centre start at
; $05ED98); the scene effect that follows starts three child tasks and runs its
; figure through hidden and shown waits of 20, 4, 8, 16 and 32 frames, the
; last one fading the palettes of the list $05F1AC
        org     $05F082
        move.w  #$0145, 114(a4)         ; 05F082
        move.b  $5D0(a5), 218(a4)       ; 05F088
        move.b  #4, 48(a4)              ; 05F08E its words read from $05F090 as ORI.B #$30,D4
        move.w  #$0100, 44(a4)          ; 05F094 its displacement word reads from $05F098 as ORI.B #0,-772(A4) with the next
        bra.w   $05ED98                 ; 05F09A
        addq.w  #3, $5D2(a5)            ; 05F09E three more scene objects
        move.w  #$C800, d0              ; 05F0A2
