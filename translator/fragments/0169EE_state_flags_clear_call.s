; the state flag bytes cleared
        org     $0169EE
        jsr     $011BEC.l               ; 0169EE
