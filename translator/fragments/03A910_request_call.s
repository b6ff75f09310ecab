; queue the sound or effect request in D0 (the caller resumes at $03A914)
        org     $03A910
        jsr     $6AA8.w                ; 03A910
