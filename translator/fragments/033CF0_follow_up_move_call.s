; follow-up move of the landing: its call
        org     $033CF0
        jsr     $1A756.l                ; 033CF0
