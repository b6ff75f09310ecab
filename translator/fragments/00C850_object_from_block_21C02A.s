; object set-up from the parameter block $21C02A, then its bar rows
        org     $00C850
        move.w  #$1200, d0              ; 00C850
        moveq   #5, d1                  ; 00C854
        lea     $21C02A.l, a0           ; 00C856
        jsr     $6BD2.w                 ; 00C85C object set-up
        jsr     $6D82.w                 ; 00C860 bar rows
