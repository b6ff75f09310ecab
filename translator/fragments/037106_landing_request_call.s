; landing request
        org     $037106
        jsr     $017316.l               ; 037106
