; fade of three colour offsets: word +210 -1, halved; the offsets +h, +h, -h
; and the copy of palette record 253 into colour-buffer entry 255
        org     $060B0C
        subq.w  #1, 210(a4)             ; 060B0C
        move.w  210(a4), d0             ; 060B10
        lsr.w   #1, d0                  ; 060B14
        move.w  d0, $592C(a5)           ; 060B16
        move.w  d0, $592E(a5)           ; 060B1A
        neg.w   d0                      ; 060B1E
        move.w  d0, $592A(a5)           ; 060B20
        move.w  #$00FD, d1              ; 060B24 source palette record
        move.w  #$00FF, d2              ; 060B28 colour-buffer entry
        move.w  #0, d3                  ; 060B2C
        jsr     $460E.w                 ; 060B30 palette copy set-up
