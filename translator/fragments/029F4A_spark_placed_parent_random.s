; spark placed on the parent with a random offset
        org     $029F48
        filler  2                      ; 029F48 the code starts at 029F4A
        move.b  #3, 245(a4)            ; 029F4A
        jsr     $1A864.l               ; 029F50
        jsr     $2B2C.l                ; 029F56
        andi.w  #$003F, d0             ; 029F5C
        move.w  d0, d1                 ; 029F60
        jsr     $2B2C.l                ; 029F62
        andi.w  #$0001, d0             ; 029F68
        beq.w   $029F72                ; 029F6C
        neg.w   d1                     ; 029F70
        add.w   d1, 24(a4)             ; 029F72
        jsr     $2B2C.l                ; 029F76
        andi.w  #$007F, d0             ; 029F7C
        add.w   d0, 32(a4)             ; 029F80
        bra.w   $029F2A                ; 029F84
