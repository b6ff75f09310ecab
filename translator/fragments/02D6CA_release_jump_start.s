; jump start from the speed record $02D81A (x speed, vertical speed, gravity,
; speed fraction) with the variants at $02D810; x speed negated for
; direction bit 0 clear; animation restarted
        org     $02D6CA
        move.l  #$0002D810, 194(a4)     ; 02D6CA variant list
        move.l  #$0002D81A, 198(a4)     ; 02D6D2 speed record
        movea.l 198(a4), a0             ; 02D6DA
        move.l  (a0), 80(a4)            ; 02D6DE x speed
        move.l  8(a0), 88(a4)           ; 02D6E2 vertical speed
        move.l  12(a0), 92(a4)          ; 02D6E8 gravity
        move.w  16(a0), 84(a4)          ; 02D6EE speed fraction
        btst    #0, 300(a4)             ; 02D6F4 launch direction
        bne.w   $02D702                 ; 02D6FA
        neg.l   80(a4)                  ; 02D6FE
        movea.l 194(a4), a0             ; 02D702
        move.w  (a0), 114(a4)           ; 02D706 airborne variant
        move.w  #$FFFF, 120(a4)         ; 02D70A animation restart
        jsr     $4D50.l                 ; 02D710 animation step
