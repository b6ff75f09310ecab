; memory-card block address: D0 := block D0.w x $2000, A0 := $800000 + D0
        org     $04F95E
        ext.l   d0                      ; 04F95E
        swap    d0                      ; 04F960
        lsr.l   #3, d0                  ; 04F962
        lea     $800000.l, a0           ; 04F964 memory card
        adda.l  d0, a0                  ; 04F96A
        rts                             ; 04F96C
