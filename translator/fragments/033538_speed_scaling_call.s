; speed scaling
        org     $033538
        jsr     $1A88C.l                ; 033538 speed scaling
