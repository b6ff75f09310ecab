; a lone return
        org     $00C39C
        rts                             ; 00C39C
