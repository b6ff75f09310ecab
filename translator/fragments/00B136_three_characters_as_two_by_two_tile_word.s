; three characters as two-by-two tile words into two row buffers
        org     $00B134
        filler  2                       ; 00B134
        move.w  #$2400, d0              ; 00B136
        move.w  #$2600, d1              ; 00B13A
        tst.w   d5                      ; 00B13E
        beq.s   $00B14A                 ; 00B140
        move.w  #$3400, d0              ; 00B142
        move.w  #$3600, d1              ; 00B146
        moveq   #2, d7                  ; 00B14A
        moveq   #0, d2                  ; 00B14C
        move.b  (a1)+, d2               ; 00B14E
        move.w  d2, d3                  ; 00B150
        or.w    d0, d2                  ; 00B152
        or.w    d1, d3                  ; 00B154
        move.w  d2, (a0)+               ; 00B156
        addi.w  #$100, d2               ; 00B158
        move.w  d2, (a3)+               ; 00B15C
        move.w  d3, (a0)+               ; 00B15E
        addi.w  #$100, d3               ; 00B160
        move.w  d3, (a3)+               ; 00B164
        dbra    d7, $00B14C             ; 00B166
        rts                             ; 00B16A
