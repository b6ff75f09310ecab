; object set-up from the parameter block at $26A864, then the screen-position test
        org     $0527EE
        move.w  #$1E40, d0              ; 0527EE
        moveq   #32, d1                 ; 0527F2
        lea     $0026A864.l, a0         ; 0527F4
        jsr     $6BD2.w                 ; 0527FA
        move.l  #0, 164(a4)             ; 0527FE
        move.l  #$01C00000, 168(a4)     ; 052806
        jsr     $6CBE.w                 ; 05280E
