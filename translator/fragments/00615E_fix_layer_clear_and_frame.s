; fix-layer clear and frame: rows 2-29 of every column blank, the tile $03DE
; down columns 0 and 39 and across rows 0, 1, 30 and 31
        org     $00615E
        lea     $3C0002.l, a0           ; 00615E
        move.w  #$7002, d0              ; 006164
        move.w  d0, d3                  ; 006168
        moveq   #39, d1                 ; 00616A
        moveq   #27, d2                 ; 00616C
        move.w  d3, -2(a0)              ; 00616E
        move.w  #$0F20, (a0)            ; 006172
        addq.w  #1, d3                  ; 006176
        dbra    d2, $00616E             ; 006178
        addi.w  #$20, d0                ; 00617C
        move.w  d0, d3                  ; 006180
        dbra    d1, $00616C             ; 006182
        move.w  #$7002, d0              ; 006186
        moveq   #27, d1                 ; 00618A
