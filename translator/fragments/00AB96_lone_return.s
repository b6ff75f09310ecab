; a lone return
        org     $00AB96
        rts                             ; 00AB96
