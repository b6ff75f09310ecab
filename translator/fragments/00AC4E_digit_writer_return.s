; The digit writer's return.
        org     $00AC4E
        rts                             ; 00AC4E
