; request 20
        org     $014A64
        move.w  #20, d0                 ; 014A64
        jsr     $6AA8.w                 ; 014A68 returns to 014A6C
