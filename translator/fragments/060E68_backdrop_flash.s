; backdrop flash: backdrop white, the object placed at (160, 160) with
; variant $0136 and the count 111, then request $03BB
        org     $060E68
        move.w  #$7FFF, $5930(a5)       ; 060E68 backdrop
        move.w  #$FFFF, 46(a4)          ; 060E6E
        move.w  #31, 112(a4)            ; 060E74
        move.w  #$0136, 114(a4)         ; 060E7A
        move.b  $5CE(a5), 48(a4)        ; 060E80
        move.w  #$0200, 44(a4)          ; 060E86
        move.w  #160, 24(a4)            ; 060E8C
        move.w  #160, 28(a4)            ; 060E92
        move.w  #111, 210(a4)           ; 060E98
        move.l  #$00060EAC, (a4)        ; 060E9E
        move.w  #$03BB, d0              ; 060EA4
        jsr     $6AA8.w                 ; 060EA8 request
