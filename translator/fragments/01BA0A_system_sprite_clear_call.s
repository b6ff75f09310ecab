; the system ROM's sprite control clear
        org     $01BA0A
        jsr     $C004C8.l               ; 01BA0A returns to 01BA10
