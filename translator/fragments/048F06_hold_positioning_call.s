; hold positioning call
        org     $048F06
        jsr     $0001AF72.l             ; 048F06
