; task spawned with the table at $05F238
        org     $05F0A6
        lea     $05F238(pc), a0         ; 05F0A6
        jsr     $2BB8.w                 ; 05F0AA
