; game initialisation: the call that sets up the two per-side input blocks
        org     $008C72
        jsr     $25FA.w                ; 008C72
