; frame event: the second effect ($0461B8) spawned; else the vertical step at $046170
        org     $04613A
        tst.b   125(a4)                 ; 04613A
        bpl.w   $046170                 ; 04613E
        andi.b  #$7F, 125(a4)           ; 046142
        nop                             ; 046148
        lea     $0461B8(pc), a0         ; 04614A
        move.w  44(a4), d1              ; 04614E
        addq.w  #8, d1                  ; 046152
        move.w  112(a4), d2             ; 046154
        move.w  194(a4), d3             ; 046158
        move.w  #0, d5                  ; 04615C
        move.w  #0, d6                  ; 046160
        jsr     $0001A7CA.l             ; 046164
