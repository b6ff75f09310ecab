; banked data: an illegal word
        org     $298CDE
        .word   $4AFC                   ; 298CDE illegal
