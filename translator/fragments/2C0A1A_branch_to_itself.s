; word read as code: a short branch to itself
        org     $2C0A1A
        bra.s   $2C0A1A                ; 2C0A1A
