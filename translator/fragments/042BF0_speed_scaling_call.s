; speed scaling
        org     $042BF0
        jsr     $1A88C.l                ; 042BF0 speed scaling
