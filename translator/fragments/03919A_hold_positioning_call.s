; hold positioning
        org     $03919A
        jsr     $1AF72.l                ; 03919A
