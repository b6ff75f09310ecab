; flag bits of the parent
        org     $030A26
        jsr     $1A8C2.l                ; 030A26 parent flags
