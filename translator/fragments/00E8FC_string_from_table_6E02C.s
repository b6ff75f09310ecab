; string D0 of the table at $06E02C through the string writer
        org     $00E8FC
        add.w   d0, d0                  ; 00E8FC
        add.w   d0, d0                  ; 00E8FE
        lea     $06E02C.l, a0           ; 00E900
        movea.l 0(a0,d0.w), a0          ; 00E906
        jsr     $6570.w                 ; 00E90A
