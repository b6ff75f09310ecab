; a lone return
        org     $01992E
        rts                             ; 01992E
