; after the faded copy: the row's bytes 3 to 5 left in the fade words
        org     $003CB8
        movea.l (a7)+, a0               ; 003CB8
        move.b  (a0)+, d0               ; 003CBA
        ext.w   d0                      ; 003CBC
        move.w  d0, $592A(a5)           ; 003CBE
        move.b  (a0)+, d0               ; 003CC2
        ext.w   d0                      ; 003CC4
        move.w  d0, $592C(a5)           ; 003CC6
        move.b  (a0)+, d0               ; 003CCA
        ext.w   d0                      ; 003CCC
        move.w  d0, $592E(a5)           ; 003CCE
        rts                             ; 003CD2
