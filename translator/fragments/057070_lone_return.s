; a lone return
        org     $057070
        rts                             ; 057070
