; vertical motion step call
        org     $046170
        jsr     $00002F34.l             ; 046170
